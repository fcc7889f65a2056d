// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/session.h"

#include <gtest/gtest.h>

using review::DueWord;
using review::kDay;
using review::MemoryState;

namespace {

constexpr std::int64_t kNow = 1798200000;

// Builds a word that already has answers. last is a day before due whatever the half-life, so the
// two arguments can be varied independently.
MemoryState state(double halfLife, std::int64_t due) {
  MemoryState s;
  s.halfLife = halfLife;
  s.answers = 2;
  s.last = due - kDay;
  s.due = due;
  return s;
}

}  // namespace

TEST(ReviewSession, DueWordsComeFirstLeastSettledFirstThenFreshWords) {
  // Half-life sorts before due time: "cat" is a day overdue but, at 8 days, comes after "sun",
  // which falls due only now at 2 days. The tie at 1 day goes to the earlier due time.
  const std::vector<DueWord> due = {
      {"cat", state(8, kNow - kDay)},     {"dog", state(1, kNow - 60)}, {"sun", state(2, kNow)},
      {"sea", state(1, kNow - 2 * kDay)},  // same half-life as "dog", due earlier
      {"moon", state(1, kNow + 60)},       // not due yet
  };
  const std::vector<std::string> fresh = {"red", "sun", "blue"};  // "sun" is taken already

  const struct {
    // A count above the six words available takes them all; zero or less takes none.
    int count;
    std::vector<std::string> words;
  } cases[] = {
      {10, {"sea", "dog", "sun", "cat", "red", "blue"}},
      {3, {"sea", "dog", "sun"}},
      {5, {"sea", "dog", "sun", "cat", "red"}},
      {0, {}},
      {-1, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(review::pickSession(due, fresh, c.count, kNow), c.words) << "count " << c.count;
}

TEST(ReviewSession, WithNothingDueAFreshListIsTakenInItsOrderWithoutRepeats) {
  EXPECT_EQ(review::pickSession({}, {"a", "b", "a", "c"}, 10, kNow),
            (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(review::pickSession({}, {}, 10, kNow), std::vector<std::string>{});
}
