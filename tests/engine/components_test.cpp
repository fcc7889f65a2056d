// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/introspect.h"
#include "engine/png.h"
#include "engine/ui.h"
#include "engine_fixture.h"

using engine::GameObject;

// Checks engine components through what they leave behind: clips recorded by the headless backend,
// an animated scale, draw list items, a JSON dump, PNG bytes and the outcome of a seeded run. Most
// tests make an engine, build a few objects and step it at 1/50 s a frame. The PNG test needs no
// engine, and the determinism test builds its own so that its two runs share nothing.
TEST_F(EngineFixture, AudioSourcesPlayPauseAndAreFoundInLoadedScenes) {
  auto& e = make();
  auto& a = e.createObject("music").addComponent<engine::AudioSource>();
  a.clip = "sounds/music_loop.wav";
  auto& hidden = e.createObject("hidden");
  hidden.addComponent<engine::AudioSource>();
  hidden.setActive(false);
  a.play();
  EXPECT_TRUE(a.isPlaying());
  a.pause();
  EXPECT_FALSE(a.isPlaying());
  a.unPause();
  EXPECT_TRUE(a.isPlaying());
  a.playOneShot("sounds/click.wav");
  a.setVolume(1.5f);
  EXPECT_FLOAT_EQ(a.volume(), 1.0f);
  // Two sources exist, but the one on the inactive object isn't counted.
  EXPECT_EQ(e.findObjectsOfType<engine::AudioSource>().size(), 1u);
  // Pausing and resuming add no entry: the loop is listed once, then the one-shot.
  EXPECT_EQ(backend.recordedAudio().clipsPlayed(),
            (std::vector<std::string>{"sounds/music_loop.wav", "sounds/click.wav"}));
}

TEST_F(EngineFixture, AnimatorPlaysNamedStatesOnScaledTime) {
  auto& e = make();
  auto& o = e.createObject("dau");
  auto& anim = o.addComponent<engine::Animator>();
  engine::AnimState s;
  s.name = "binhbong";
  // Two keys, scale 1 at 0 s and scale 2 at 1 s, so halfway at 0.5 s the scale is 1.5.
  s.tracks.push_back({engine::AnimTrack::Property::Scale, "", {{0, {1, 1, 1}}, {1, {2, 2, 2}}}});
  anim.addState(s);
  steps(1);
  anim.play("binhbong");
  steps(25);  // 0.5 s
  EXPECT_NEAR(o.transform().localScale().x, 1.5f, 1e-3);
  e.setTimeScale(0);
  steps(25);
  EXPECT_NEAR(o.transform().localScale().x, 1.5f, 1e-3);
  e.setTimeScale(1);
  steps(50);
  EXPECT_NEAR(o.transform().localScale().x, 2.0f, 1e-3);  // holds its last key
  anim.play("nope");
  EXPECT_TRUE(engine::platformLog().contains("has no state \"nope\""));
}

TEST_F(EngineFixture, DrawListPlacesPanelsOverTheWorld) {
  auto& e = make();
  auto& world = e.createObject("pig");
  world.transform().setSize({1, 1});
  world.addComponent<engine::Image>().sprite = "images/pig.svg";
  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& label = e.createObject("title", &canvas);
  label.transform().setSize({1080, 200});
  label.transform().setLocalPosition({0, 860, 0});
  auto& t = label.addComponent<engine::Text>();
  t.text = "Xin chào";
  t.fontSize = 80;
  steps(1);
  const auto list = e.buildDrawList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].sprite, "images/pig.svg");
  // One world unit is 96 pixels here.
  EXPECT_FLOAT_EQ(list[0].w, 96);
  EXPECT_EQ(list[1].text, "Xin chào");
  // The panel is drawn at half size: 1080 units become 540 pixels, the centre lies at 270, and the
  // height is 480 - 860 * 0.5 = 50.
  EXPECT_NEAR(list[1].cx, 270, 1e-3);
  EXPECT_NEAR(list[1].cy, 50, 1e-3);  // 860 of 960 panel units above the centre
  EXPECT_NEAR(list[1].w, 540, 1e-3);
  EXPECT_NEAR(list[1].fontPx, 40, 1e-3);
}

TEST_F(EngineFixture, DumpAndLabelLookupSeeWhatScriptsSee) {
  auto& e = make();
  auto& btn = e.createObject("BtnHoa");
  btn.transform().setSize({1, 1});
  btn.addComponent<engine::Button>();
  auto& lbl = e.createObject("label", &btn).addComponent<engine::Text>();
  lbl.text = "Hoa";
  lbl.color = engine::colors::red;
  EXPECT_EQ(engine::findPressableByLabel(e, "Hoa"), &btn);
  EXPECT_EQ(engine::labelOf(btn), "Hoa");
  const std::string json = engine::dumpJson(e);
  EXPECT_NE(json.find("\"path\": \"BtnHoa/label\""), std::string::npos);
  EXPECT_NE(json.find("\"label\": \"Hoa\""), std::string::npos);
}

TEST(PngTest, EncodesRgbAndRejectsAMismatchedImage) {
  // 2 x 2 pixels of three bytes make 12; taking one away below leaves 11, which no longer fits the
  // size.
  engine::RgbImage img{2, 2, std::vector<std::uint8_t>(12, 200)};
  const auto png = engine::encodePng(img);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(png[2], 'N');
  EXPECT_EQ(png[3], 'G');
  img.rgb.pop_back();
  EXPECT_THROW(engine::encodePng(img), std::runtime_error);
}

namespace {
struct Mover : engine::Behaviour<Mover> {
  void update() override {
    transform().translate({engine().random().range(-1.0f, 1.0f) * engine().time().deltaTime, 0, 0});
    // The copy carries a Mover as well, so it draws from the same random sequence; one differing
    // draw would change everything after it.
    if (engine().random().range(0, 10) == 0) engine().instantiate(gameObject(), {0, 0, 0}, {});
  }
};
}  // namespace

TEST(DeterminismTest, SameSeedAndStepsGiveTheSameState) {
  auto run = [] {
    engine::HeadlessBackend backend;
    engine::SceneRegistry scenes;
    scenes.add("A", [](engine::Engine& e) { e.createObject("m").addComponent<Mover>(); });
    engine::Engine e(backend, scenes, 99);
    e.loadSceneNow("A");
    for (int i = 0; i < 40; ++i) e.step();
    double sum = 0;
    int count = 0;
    // Each x is weighted by its place in the visit, so a changed order of objects alters the sum
    // as well.
    e.forEachObject([&](GameObject& o) { sum += o.transform().position().x * (++count); });
    return std::pair{count, sum};
  };
  EXPECT_EQ(run(), run());
}
