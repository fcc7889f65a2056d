// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two clocks of the frame loop. The time scale is global to an engine and outlives scene loads.

#include <cstdint>

namespace engine {

struct Time {
  float deltaTime = 0;          // scaled frame time
  float unscaledDeltaTime = 0;  // real frame time
  float timeScale = 1;
  double time = 0;  // scaled seconds since start
  double realtimeSinceStartup = 0;
  std::int64_t frameCount = 0;
};

}  // namespace engine
