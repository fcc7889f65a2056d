// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/memory.h"

#include <algorithm>
#include <cmath>

namespace review {

namespace {

constexpr double kFirstHalfLife = 1.0;  // days, after a first answer that was wrong
constexpr double kMinHalfLife = 1.0;

// Seconds until the recall estimated from `halfLife` falls to kTargetRecall.
std::int64_t intervalFor(double halfLife) {
  const double days = -std::log2(kTargetRecall) * halfLife;
  return std::max<std::int64_t>(kRelearnDelay, static_cast<std::int64_t>(std::llround(days * kDay)));
}

}  // namespace

MemoryState afterAnswer(const MemoryState& before, bool right, std::int64_t at) {
  MemoryState s = before;
  if (before.fresh()) {
    // A first right answer may be a guess among few choices: it counts as one step up only.
    s.halfLife = right ? 2 * kFirstHalfLife : kFirstHalfLife;
  } else if (right) {
    // Asked again before it came due (twice in one play, or in a random play): the answer says
    // little about a longer memory, so the half-life grows only in proportion to the time waited.
    const double waited = static_cast<double>(at - before.last);
    const double planned = static_cast<double>(std::max<std::int64_t>(before.interval(), 1));
    const double growth = std::clamp(waited / planned, 0.0, 1.0);
    s.halfLife = before.halfLife * (1.0 + growth);
  } else {
    s.halfLife = std::max(kMinHalfLife, before.halfLife / 2);
    ++s.lapses;
  }
  ++s.answers;
  s.last = at;
  s.due = at + (right ? intervalFor(s.halfLife) : kRelearnDelay);
  return s;
}

double recall(const MemoryState& s, std::int64_t now) {
  if (s.fresh()) return 0;
  const double days = static_cast<double>(std::max<std::int64_t>(now - s.last, 0)) / kDay;
  return std::exp2(-days / s.halfLife);
}

}  // namespace review
