// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait at the end of a frame, apart from SDL so that tests can drive it with a clock of
// their own: it waits on the window's events until the frame's deadline, and after every wait,
// whatever ended it, measures again how long is left.
#include <cstdint>
#include <functional>

namespace engine {

struct FrameWaitCalls {
  std::function<std::uint64_t()> now;  // the clock, in ticks
  std::uint64_t ticksPerSecond = 1000;
  std::function<bool(int ms)> waitForEvent;  // true when an event came before the timeout
  std::function<void(int ms)> sleep;         // a plain sleep (no window to wait on)
  std::function<bool()> closeRequested;      // a close ends the wait at once
  bool canWaitOnEvents = true;
};

// Returns once the deadline has passed or a close was asked for.
void waitUntil(std::uint64_t deadline, const FrameWaitCalls& calls);

}  // namespace engine
