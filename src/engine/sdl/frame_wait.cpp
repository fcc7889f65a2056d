// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/frame_wait.h"

namespace engine {

void waitUntil(std::uint64_t deadline, const FrameWaitCalls& calls) {
  auto msLeft = [&] {
    const std::uint64_t now = calls.now();
    return deadline > now ? static_cast<int>((deadline - now) * 1000 / calls.ticksPerSecond) : 0;
  };
  // An event stays queued until the next frame's poll, so once one has come the rest of the
  // frame is slept: waiting on the events again would return at once, over and over.
  bool onEvents = calls.canWaitOnEvents;
  for (int ms = msLeft(); ms > 0; ms = msLeft()) {
    if (!onEvents) {
      calls.sleep(ms);
      continue;
    }
    if (calls.waitForEvent(ms)) {
      if (calls.closeRequested()) return;
      onEvents = false;
    }
  }
}

}  // namespace engine
