// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "effects/tweens.h"
#include "engine/headless/headless_backend.h"
#include "engine/ui.h"

namespace {
// Runs effect scripts frame by frame on a headless backend and looks at the scale, colour, log and
// survival they leave behind. A test builds an object through withEffect, advances it with steps,
// and then either reads its components or looks it up by name, where null means the effect removed
// it. Frames last 1/50 s unless a test changes that, so 50 steps make one second. The platform log
// is shared with other tests, so SetUp and TearDown both put it back in order.
struct TweenTest : ::testing::Test {
  engine::HeadlessBackend backend{1.0 / 50};
  engine::SceneRegistry scenes;
  engine::Engine e{backend, scenes, 3};
  void SetUp() override {
    engine::platformLog().setEcho(false);
    engine::platformLog().setEnabled(true);
    engine::platformLog().clear();
  }
  void TearDown() override { engine::platformLog().setEnabled(true); }
  template <class T>
  engine::GameObject& withEffect(const char* name) {
    auto& o = e.createObject(name);
    o.addComponent<engine::Text3D>().color = {1, 0, 0, 1};
    o.addComponent<T>();
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) e.step();
  }
  float alpha(engine::GameObject& o) { return o.getComponent<engine::Text3D>()->color.a; }
};
}  // namespace

TEST_F(TweenTest, FlyScaleRisesFadesAndIsGoneAfterTwoSeconds) {
  auto& o = withEffect<FlyScale>("pop");
  steps(50);
  EXPECT_NEAR(o.transform().position().y, 1.0f, 0.03f);
  EXPECT_NEAR(alpha(o), 0.5f, 0.02f);
  EXPECT_EQ(o.getComponent<engine::Text3D>()->color.r, 1.0f);
  EXPECT_EQ(o.getComponent<engine::Text3D>()->color.g, 1.0f);  // the tint turns white
  // 99 frames come to 1.98 s, so the object must still be there.
  steps(49);
  EXPECT_NE(e.find("pop"), nullptr);
  steps(3);  // the float sum of the steps may land a hair under 1 on the 100th
  EXPECT_EQ(e.find("pop"), nullptr);
}

TEST_F(TweenTest, FadesAndTimedRemovalsStandStillWhilePausedThePulseDoesNot) {
  withEffect<FlyScale>("fly");
  withEffect<labai>("gone");
  withEffect<PopSound>("sound");
  auto& pulse = withEffect<ScaleObject>("pulse");
  steps(1);
  e.setTimeScale(0);
  std::set<float> scales;
  for (int i = 0; i < 200; ++i) {
    e.step();
    scales.insert(pulse.transform().localScale().x);
  }
  EXPECT_NE(e.find("fly"), nullptr);
  EXPECT_NE(e.find("gone"), nullptr);
  EXPECT_NE(e.find("sound"), nullptr);
  // A set keeps distinct values, so 200 frames at time scale 0 must show exactly these two sizes.
  EXPECT_EQ(scales, (std::set<float>{0.7f, 1.0f}));
  e.setTimeScale(1);
  steps(55);
  EXPECT_EQ(e.find("gone"), nullptr);
  EXPECT_EQ(e.find("sound"), nullptr);
}

TEST_F(TweenTest, ScaleStepsArePerFrame) {
  backend.setFrameSeconds(1.0 / 30);
  auto& big = withEffect<ScaleBigger>("big");
  auto& card = withEffect<CardEffect>("card");
  steps(1);
  EXPECT_NEAR(big.transform().localScale().x, 1.1f, 1e-4);
  EXPECT_NEAR(card.transform().localScale().x, 0.11f, 1e-4);
  EXPECT_NEAR(card.transform().localScale().y, 0.16f, 1e-4);
  float last = 0;
  // The name is looked up before each read, so `big` isn't touched once removed, and `last` keeps
  // the size of its final frame.
  for (int i = 0; i < 200 && e.find("big"); ++i) {
    last = big.transform().localScale().x;
    e.step();
  }
  EXPECT_NEAR(last, 7.0f, 0.11f);  // about 7 just before removal at 30 fps
}

TEST_F(TweenTest, ButtonEffectAndRunObjectAndDelay) {
  auto& o = e.createObject("b");
  o.transform().setSize({1, 1});
  o.addComponent<ButtonEffect>();
  e.pressObject(o);
  EXPECT_EQ(o.transform().localScale(), (engine::Vec3{1, 1, 0}));
  e.releaseObject(o);
  EXPECT_EQ(o.transform().localScale(), (engine::Vec3{1.2f, 1.2f, 0}));

  e.createObject("d").addComponent<Delay>();
  steps(1);
  EXPECT_TRUE(engine::platformLog().contains("Begin: "));
  // No scaled time passes from here, so "End: " can appear only if the delay counts real time.
  e.setTimeScale(0);
  steps(50);  // one second of real time
  EXPECT_TRUE(engine::platformLog().contains("End: "));

  e.createObject("quiet").addComponent<RunObject>();
  // No step runs in between: adding the component is enough to silence the log.
  engine::log("after RunObject");
  EXPECT_FALSE(engine::platformLog().contains("after RunObject"));
}
