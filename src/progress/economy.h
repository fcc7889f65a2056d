// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pure rules of the game economy for a given level, without any file access: the level
// step, the seconds per question, the level thresholds, and the saturating 32-bit arithmetic
// that every amount of the economy goes through (a result that would pass INT32_MAX or
// INT32_MIN stops there, so a huge total never wraps to a negative one).

#include <cstdint>

namespace economy {

// The same rules for a given level, without any file access.
// k: points, and coins, for one correct answer: floor(L / 5) + 1; a level below 0 counts as 0.
int levelStep(int level);
// t: seconds per question: max(1, 5 - floor((L + 1) / 5)); 6 below level -1.
int secondsPerQuestion(int level);
// L + 20 * ceil(L / 5) for L >= 1, L itself below.
int levelBase(int level);
// T(L) = L * levelBase(L) for L >= 1, 0 below: the highest total score level L holds.
int levelThreshold(int level);
// The 64-bit value clamped to the 32-bit range.
int saturate(std::int64_t value);

}  // namespace economy
