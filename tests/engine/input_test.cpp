// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/trigger.h"
#include "engine/ui.h"
#include "engine_fixture.h"

using engine::Engine;
using engine::GameObject;

namespace {
// Sends pointer presses, keys and typed text to an engine and checks which object reacts. Small
// scripts record what reaches them: pointer events here, calls from a bound button in Target, and
// overlaps in Toucher. Objects are placed with box() in world units, and screenPoint turns an
// object into the pixel position where the pointer goes down. Pointer calls and clicks are checked
// without a step, while queued keys and text, like trigger overlaps, are checked after one.
struct Pressable : engine::Behaviour<Pressable> {
  std::vector<std::string> events;
  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent&) override { events.push_back("down"); }
  void onPointerUp(const engine::PointerEvent& e) override {
    events.push_back(e.overTarget ? "up-over" : "up-away");
  }
};

struct Target : engine::Behaviour<Target> {
  int hits = 0;
  Target() { expose("Hit", &Target::Hit); }
  void Hit() { ++hits; }
};

struct Toucher : engine::Behaviour<Toucher> {
  std::vector<std::string> touched;
  void onTriggerEnter2D(GameObject& other) override { touched.push_back(other.name()); }
};

GameObject& box(Engine& e, const char* name, float x, float y, float w = 1, float h = 1) {
  auto& o = e.createObject(name);
  o.transform().setLocalPosition({x, y, 0});
  o.transform().setSize({w, h});
  return o;
}
}  // namespace

TEST_F(EngineFixture, PointerUpGoesToTheObjectThatGotTheDown) {
  auto& e = make();
  auto& flower = box(e, "flower", 0, 0).addComponent<Pressable>();
  box(e, "other", 2, 0).addComponent<Pressable>();
  const auto p = e.screenPoint(flower.gameObject());
  e.pointerDown(p.x, p.y);
  // 192 pixels are 2 units at 96 pixels each. The release still goes to "flower", marked as away
  // from it, and "other" hears nothing.
  e.pointerUp(p.x + 192, p.y);  // released over "other", 2 world units away
  EXPECT_EQ(flower.events, (std::vector<std::string>{"down", "up-away"}));
  EXPECT_TRUE(e.find("other")->getComponent<Pressable>()->events.empty());
}

TEST_F(EngineFixture, ButtonClicksOnlyOnReleaseOverItselfAndTheTopMostTakesThePress) {
  auto& e = make();
  auto& target = e.createObject("manager").addComponent<Target>();
  auto& back = box(e, "back", 0, 0, 2, 2).addComponent<engine::Button>();
  back.bind(target, "Hit");
  auto& front = box(e, "front", 0, 0, 2, 2);
  front.addComponent<engine::Image>();  // a panel over the button blocks it
  const auto p = e.screenPoint(front);
  e.pointerDown(p.x, p.y);
  e.pointerUp(p.x, p.y);
  EXPECT_EQ(target.hits, 0);
  // With the panel hidden, the same press at the same point reaches the button.
  front.setActive(false);
  e.pointerDown(p.x, p.y);
  e.pointerUp(p.x, p.y);
  EXPECT_EQ(target.hits, 1);
  e.pointerDown(p.x, p.y);
  // The button reaches 1 unit, or 96 pixels, from its centre, so 400 pixels is far outside.
  e.pointerUp(p.x + 400, p.y);  // slid off: no click
  EXPECT_EQ(target.hits, 1);
}

TEST_F(EngineFixture, RunTimeHandlersCanBeRemovedWhileSceneBindingsStay) {
  auto& e = make();
  auto& target = e.createObject("manager").addComponent<Target>();
  auto& btn = box(e, "XacNhanBnt", 0, 0).addComponent<engine::Button>();
  btn.bind(target, "Hit");
  int runtime = 0;
  btn.addListener([&] { ++runtime; });
  e.clickObject(btn.gameObject());
  // Drops the listener but not the binding, so the second click raises only target.hits.
  btn.removeAllListeners();
  e.clickObject(btn.gameObject());
  EXPECT_EQ(runtime, 1);
  EXPECT_EQ(target.hits, 2);
}

TEST_F(EngineFixture, BackKeyIsHeldForTheFrameItArrives) {
  auto& e = make();
  e.queueKey("escape");
  steps(1);
  EXPECT_TRUE(e.getKey("escape"));
  EXPECT_TRUE(e.getKeyDown("escape"));
  // No release was queued: the key lasts a single frame by itself.
  steps(1);
  EXPECT_FALSE(e.getKey("escape"));
}

TEST_F(EngineFixture, TriggerAreasReportTheBeginningOfAnOverlapOnce) {
  auto& e = make();
  auto& player = box(e, "player", -3, 0);
  player.addComponent<engine::Trigger2D>();
  auto& toucher = player.addComponent<Toucher>();
  auto& pig = box(e, "pig", 0, 0);
  pig.addComponent<engine::Trigger2D>();
  auto& pigSide = pig.addComponent<Toucher>();
  steps(1);
  EXPECT_TRUE(toucher.touched.empty());
  // The boxes are 1 wide, so centres 0.5 apart overlap by half. Three frames of contact still give
  // one report on each side.
  player.transform().setLocalPosition({-0.5f, 0, 0});
  steps(3);
  EXPECT_EQ(toucher.touched, (std::vector<std::string>{"pig"}));
  EXPECT_EQ(pigSide.touched, (std::vector<std::string>{"player"}));
  // The player has to leave first; only then does the next contact count as a new beginning.
  player.transform().setLocalPosition({-3, 0, 0});
  steps(1);
  player.transform().setLocalPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(toucher.touched.size(), 2u);
}

TEST_F(EngineFixture, SliderNotifiesAndInputFieldTakesTypedText) {
  auto& e = make();
  auto& slider = box(e, "VolumeBar", 0, 0, 4, 0.5f).addComponent<engine::Slider>();
  // Outside the slider's range, so 0.25 can only have come from the listener.
  float seen = -1;
  slider.addListener([&](float v) { seen = v; });
  slider.setValue(0.25f);
  EXPECT_FLOAT_EQ(seen, 0.25f);
  slider.setValue(3);
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);

  auto& field = box(e, "stake", 0, 3, 4, 1).addComponent<engine::InputField>();
  auto& label = e.createObject("text", &field.gameObject()).addComponent<engine::Text>();
  field.textLabel = &label;
  field.digitsOnly = true;
  // Clicking gives the field the focus, so that the text queued next goes to it.
  e.clickObject(field.gameObject());
  // digitsOnly drops the letter and keeps the rest, so "1a2" is stored as "12"; Backspace then
  // leaves "1".
  e.queueText("1a2");
  steps(1);
  EXPECT_EQ(field.text(), "12");
  EXPECT_EQ(label.text, "12");
  e.queueKey("backspace");
  steps(1);
  EXPECT_EQ(field.text(), "1");
}
