// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory state of one word and how an answer changes it.
//
// The state estimates the word's half-life: the time after which the player would recall it with
// one chance in two. A right answer given once the word has come due doubles it; a miss halves it
// (down to one day) and brings the word back soon. The word is next asked when its recall,
// estimated from the half-life, falls to kTargetRecall.

#include <cstdint>

namespace review {

inline constexpr std::int64_t kDay = 86400;

struct MemoryState {
  double halfLife = 0;    // days; 0 for a word never answered
  std::int64_t last = 0;  // seconds since 1970 of the last answer
  std::int64_t due = 0;   // when the word should be asked again
  int answers = 0;
  int lapses = 0;  // misses after the first answer

  bool fresh() const { return answers == 0; }
  // Seconds from the last answer to the due time.
  std::int64_t interval() const { return due - last; }
};

// The estimated recall of a word asked at `t` seconds after its last answer becomes due at this.
inline constexpr double kTargetRecall = 0.85;
// A miss brings the word back after this many seconds: at once, so that the next review play
// asks it again.
inline constexpr std::int64_t kRelearnDelay = 0;
// "Remembered": the word is not due again for at least this long.
inline constexpr std::int64_t kKnownInterval = 7 * kDay;

// The state after an answer at `at` (seconds since 1970).
MemoryState afterAnswer(const MemoryState& before, bool right, std::int64_t at);

inline bool isDue(const MemoryState& s, std::int64_t now) { return !s.fresh() && s.due <= now; }
inline bool isKnown(const MemoryState& s) { return !s.fresh() && s.interval() >= kKnownInterval; }

// The estimated chance of recalling the word at `now`.
double recall(const MemoryState& s, std::int64_t now);

}  // namespace review
