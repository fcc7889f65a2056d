// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine_fixture.h"

using engine::Engine;

namespace {
// Records what each routine or named call did together with the frame number it ran in, so the
// tests can compare exact resume frames and order by looking at one list.
struct Waiter : engine::Behaviour<Waiter> {
  std::vector<std::string> events;
  int ticks = 0;
  Waiter() {
    // invoke and invokeRepeating are given a string, so the two methods are registered here under
    // the names the tests pass.
    expose("tick", &Waiter::tick);
    expose("once", &Waiter::once);
  }
  void tick() { ++ticks; }
  void once() { events.push_back("once@" + std::to_string(engine().time().frameCount)); }
  engine::Routine scaled() {
    events.push_back("scaled-begin");
    co_await engine::waitSeconds(1.0);
    events.push_back("scaled@" + std::to_string(engine().time().frameCount));
  }
  engine::Routine real() {
    co_await engine::waitRealSeconds(1.0);
    events.push_back("real@" + std::to_string(engine().time().frameCount));
  }
  // Three events at most, one per frame: the first comes from the starting call itself, and the
  // wait after the third leaves nothing more to record.
  engine::Routine frames() {
    for (int i = 0; i < 3; ++i) {
      events.push_back("frame" + std::to_string(i) + "@" + std::to_string(engine().time().frameCount));
      co_await engine::nextFrame();
    }
  }
  engine::Routine endOfFrame() {
    co_await engine::endOfFrame();
    events.push_back("end@" + std::to_string(engine().time().frameCount));
  }
  // The wait comes first so that the exception is thrown when the engine resumes the routine, not
  // inside startCoroutine.
  engine::Routine failing() {
    co_await engine::nextFrame();
    throw std::runtime_error("routine broke");
  }
};
}  // namespace

struct TimeTest : EngineFixture {
  Waiter* w = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    make();
    w = &eng->createObject("w").addComponent<Waiter>();
    // Routines started by a test therefore begin in frame 1, and the expected frame numbers count
    // from there.
    steps(1);  // frame 1: start
  }
};

TEST_F(TimeTest, ScaledAndRealClocksAndTheGlobalTimeScale) {
  eng->setTimeScale(0.5f);
  steps(1);
  // A frame lasts 0.02 s unscaled, so at half speed 0.02 * 0.5 = 0.01.
  EXPECT_FLOAT_EQ(eng->time().deltaTime, 0.01f);
  EXPECT_FLOAT_EQ(eng->time().unscaledDeltaTime, 0.02f);
  eng->setTimeScale(0);
  steps(1);
  EXPECT_FLOAT_EQ(eng->time().deltaTime, 0.0f);
}

TEST_F(TimeTest, ScaledWaitsStopWhilePausedRealWaitsDoNot) {
  w->startCoroutine(w->scaled());
  w->startCoroutine(w->real());
  EXPECT_EQ(w->events, (std::vector<std::string>{"scaled-begin"}));  // runs at once to its wait
  eng->setTimeScale(0);
  // One real second is 50 frames of 0.02 s: started in frame 1, the real wait ends in frame 51,
  // while the scaled one has made no progress by frame 61.
  steps(60);
  EXPECT_EQ(w->events, (std::vector<std::string>{"scaled-begin", "real@51"}));
  eng->setTimeScale(1);
  // The scaled second needs its full 50 frames after the pause: 61 + 50 = 111.
  steps(50);
  EXPECT_EQ(w->events.back(), "scaled@111");
}

TEST_F(TimeTest, NextFrameAndEndOfFrameWaits) {
  w->startCoroutine(w->frames());
  w->startCoroutine(w->endOfFrame());
  steps(3);
  // End-of-frame waits resume after the frame's other routines and its drawing.
  EXPECT_EQ(w->events, (std::vector<std::string>{"frame0@1", "frame1@2", "end@2", "frame2@3"}));
}

TEST_F(TimeTest, DelayedAndRepeatedCallsByNameFollowScaledTime) {
  w->invoke("once", 0.1f);
  w->invokeRepeating("tick", 0.5f, 0.25f);
  // 0.1 s is 5 frames, so the call made in frame 1 runs in frame 6.
  steps(5);
  EXPECT_EQ(w->events, (std::vector<std::string>{"once@6"}));
  steps(20);  // t = 0.52: first tick
  EXPECT_EQ(w->ticks, 1);
  eng->setTimeScale(0);
  steps(100);
  EXPECT_EQ(w->ticks, 1);
  eng->setTimeScale(1);
  steps(25);  // t = 1.02: ticks at 0.75 and 1.0
  EXPECT_EQ(w->ticks, 3);
  w->cancelInvoke("tick");
  steps(50);
  EXPECT_EQ(w->ticks, 3);
}

TEST_F(TimeTest, RoutinesEndWithTheirObjectAndWhenStopped) {
  auto id = w->startCoroutine(w->frames());
  steps(1);
  // The id returned by startCoroutine picks out the routine; without the stop, "frame2@3" would
  // follow.
  w->stopCoroutine(id);
  steps(3);
  EXPECT_EQ(w->events, (std::vector<std::string>{"frame0@1", "frame1@2"}));
  w->startCoroutine(w->scaled());
  w->invoke("once", 0.5f);
  eng->destroy(w->gameObject());
  // 100 frames are 2 s, well past both the 1 s wait and the 0.5 s call. The component goes with
  // its object, so the check asks the engine by name and no longer uses w.
  steps(100);  // neither the routine nor the call outlives the object (no crash, nothing runs)
  EXPECT_EQ(eng->find("w"), nullptr);
}

TEST_F(TimeTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  w->startCoroutine(w->failing());
  w->startCoroutine(w->frames());
  steps(3);
  EXPECT_TRUE(engine::platformLog().contains("routine broke"));
  // All three events of the other routine arrive, although the failing one threw in the same run.
  EXPECT_EQ(w->events.size(), 3u);
}

TEST(RandomTest, RangeRulesAndSeededDeterminism) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int v = a.range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);  // the maximum is excluded
    ASSERT_EQ(v, b.range(0, 5));
    const float f = a.range(1.0f, 3.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 3.0f);  // the maximum is included
    // The result is not needed, but b must make the same draws as a or the next comparison would
    // be out of step.
    b.range(1.0f, 3.0f);
  }
  EXPECT_EQ(a.range(5, 5), 5);
  // With an empty or reversed range the minimum comes back: 7 for (7, 3).
  EXPECT_EQ(a.range(7, 3), 7);
  EXPECT_EQ(a.range(2.0f, 2.0f), 2.0f);
  // The whole int domain does not overflow.
  const int wide = a.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

// A seed gives the same draws with every standard library (the browser build uses libc++, the
// desktop libstdc++): recorded input scripts depend on it.
TEST(RandomTest, SeededDrawsAreTheSameWithEveryStandardLibrary) {
  engine::Random r(12345);
  const int spans[][2] = {{0, 5},
                          {-3, 9},
                          {0, 1000003},
                          {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
                          {0, 2}};
  // The five spans are gone through twice with one generator, so the order of draws matters: draw
  // 6 uses span 6 % 5 = 1, {-3, 9}, and gives -1.
  const int expected[] = {4, 7, 316376, -1586100096, 0, 0, -1, 826438, 290876772, 1};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(r.range(spans[i % 5][0], spans[i % 5][1]), expected[i]) << "draw " << i;
}

TEST(LogTest, SwitchedOffDropsEveryLine) {
  auto& log = engine::platformLog();
  log.setEcho(false);
  log.clear();
  log.write("kept");
  log.setEnabled(false);
  log.write("dropped");
  // The platform log is shared by the whole process, so it is switched on again for the tests that
  // follow.
  log.setEnabled(true);
  EXPECT_TRUE(log.contains("kept"));
  EXPECT_FALSE(log.contains("dropped"));
}

TEST(LogTest, DetailLinesAreKeptButEchoedOnlyWhenAskedFor) {
  engine::Log log;  // echoes, as the program's own log does
  testing::internal::CaptureStderr();
  log.write("a problem");
  log.writeDetail("how it went");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "a problem\n");
  EXPECT_TRUE(log.contains("how it went"));
  log.setDetailEcho(true);
  testing::internal::CaptureStderr();
  log.writeDetail("told");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "told\n");
}
