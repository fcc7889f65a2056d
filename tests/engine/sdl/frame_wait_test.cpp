// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/frame_wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A clock that moves only when the wait calls pass time, in milliseconds.
struct FakeClock {
  std::uint64_t ms = 0;
  std::vector<int> eventAt;  // times (ms) at which an event arrives
  bool closeAfterEvent = false;
  // Counts waits for events only; plain sleeps move the clock without adding to it.
  int waits = 0;

  engine::FrameWaitCalls calls(bool window = true) {
    engine::FrameWaitCalls c;
    c.now = [this] { return ms; };
    c.ticksPerSecond = 1000;
    c.canWaitOnEvents = window;
    c.waitForEvent = [this](int timeout) {
      ++waits;
      // An event stays in the list after it is delivered. A wait starting at its exact time
      // reports it again without moving the clock, so a caller must sleep out the rest of the
      // frame after an event.
      for (int at : eventAt)
        if (at >= static_cast<int>(ms) && at < static_cast<int>(ms) + timeout) {
          ms = at;
          return true;
        }
      ms += timeout;
      return false;
    };
    c.sleep = [this](int t) { ms += t; };
    c.closeRequested = [this] { return closeAfterEvent; };
    return c;
  }
};

TEST(FrameWait, WithNoEventsEachFrameLastsOnePeriodNotTwo) {
  for (bool window : {true, false}) {
    FakeClock clock;
    const std::uint64_t period = 16;
    // Deadlines are absolute, so 60 frames must end at 960 ms; waiting for events and then
    // sleeping the same period again would overshoot.
    for (int frame = 1; frame <= 60; ++frame) engine::waitUntil(frame * period, clock.calls(window));
    EXPECT_EQ(clock.ms, 60 * period) << (window ? "window" : "no window");
  }
}

TEST(FrameWait, AnEventDoesNotShortenTheFrameButACloseEndsIt) {
  FakeClock clock;
  clock.eventAt = {5};
  engine::waitUntil(16, clock.calls());
  EXPECT_EQ(clock.ms, 16u);

  FakeClock closing;
  closing.eventAt = {5};
  closing.closeAfterEvent = true;
  engine::waitUntil(16, closing.calls());
  // The close cuts the wait at 5 ms, 11 ms before the deadline.
  EXPECT_EQ(closing.ms, 5u);
}

TEST(FrameWait, APassedDeadlineDoesNotWait) {
  FakeClock clock;
  clock.ms = 40;
  engine::waitUntil(16, clock.calls());
  EXPECT_EQ(clock.ms, 40u);
  EXPECT_EQ(clock.waits, 0);
}

}  // namespace
