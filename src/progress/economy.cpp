// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/economy.h"

#include <algorithm>
#include <limits>

namespace economy {

int saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

// A level below 0 (only an edited record holds one) counts as 0: a step of 0 would make every
// price 0.
int levelStep(int level) { return level < 0 ? 1 : level / 5 + 1; }

int secondsPerQuestion(int level) {
  const std::int64_t next = std::int64_t{level} + 1;
  if (next < 0) return 6;
  const std::int64_t t = 5 - next / 5;
  return t < 2 ? 1 : static_cast<int>(t);
}

int levelBase(int level) {
  if (level < 1) return level;
  const std::int64_t fifths = (std::int64_t{level} + 4) / 5;  // ceil(L / 5)
  return saturate(std::int64_t{level} + 20 * fifths);
}

int levelThreshold(int level) {
  if (level < 1) return 0;
  return saturate(std::int64_t{level} * levelBase(level));
}

}  // namespace economy
