// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using review::kDay;
using review::MemoryState;

namespace {

constexpr std::int64_t kStart = 1798200000;
constexpr std::int64_t kHour = 3600;

struct Step {
  bool right;
  std::int64_t at;  // seconds after kStart
};

// Folds the history through afterAnswer from a default state, which is also the fresh word of the
// second test. Steps are given in time order, because growth depends on the wait since the answer
// before; an empty history returns the fresh state.
MemoryState play(const std::vector<Step>& history) {
  MemoryState s;
  for (const auto& step : history) s = review::afterAnswer(s, step.right, kStart + step.at);
  return s;
}

// Solves 2^(-t / halfLife) = kTargetRecall for t, in days: the wait after which recall has fallen
// to the target. It grows in proportion to the half-life.
double intervalDays(double halfLife) { return -std::log2(review::kTargetRecall) * halfLife; }

}  // namespace

TEST(ReviewMemory, AnswerHistoriesGiveTheirHalfLifeDueTimeAndKnownState) {
  const struct {
    const char* what;
    std::vector<Step> history;
    // In days. A right answer multiplies it by 1 plus the share of the interval waited, a share
    // capped at 1, so the on-time row goes 1, 2, 4, 8, 16, 32. With the last answer wrong instead,
    // 16 is halved to 8.
    double halfLife;
    // A miss counts only when an earlier answer exists: a first miss makes no lapse, three misses
    // in a row make 2.
    int lapses;
    bool comesBackSoon;  // due kRelearnDelay after the last answer, else after the recall interval
    bool known;
  } cases[] = {
      {"a first miss", {{false, 0}}, 1, 0, true, false},
      {"a first right answer counts as one step", {{true, 0}}, 2, 0, false, false},
      {"right the next day after a first miss", {{false, 0}, {true, kDay}}, 2, 0, false, false},
      {"right each time it came due, up to a week's interval",
       {{false, 0}, {true, kDay}, {true, 2 * kDay}, {true, 3 * kDay}, {true, 5 * kDay}, {true, 9 * kDay}},
       32,
       0,
       false,
       true},
      {"a miss halves the half-life and brings the word back",
       {{false, 0}, {true, kDay}, {true, 2 * kDay}, {true, 3 * kDay}, {true, 5 * kDay}, {false, 9 * kDay}},
       8,
       1,
       true,
       false},
      {"misses never take the half-life below a day",
       {{false, 0}, {false, kDay}, {false, 2 * kDay}},
       1,
       2,
       true,
       false},
      {"asked again an hour later: the half-life grows by the share of the interval waited",
       {{true, 0}, {true, kHour}},
       2 * (1 + 1 / (intervalDays(2) * 24)),
       0,
       false,
       false},
      {"asked again at once: no growth", {{true, 0}, {true, 0}}, 2, 0, false, false},
  };
  for (const auto& c : cases) {
    const MemoryState s = play(c.history);
    // back() needs at least one answer, so a row with an empty history cannot be added here.
    const std::int64_t last = kStart + c.history.back().at;
    EXPECT_NEAR(s.halfLife, c.halfLife, 1e-5) << c.what;  // intervals are whole seconds
    EXPECT_EQ(s.answers, static_cast<int>(c.history.size())) << c.what;
    EXPECT_EQ(s.lapses, c.lapses) << c.what;
    EXPECT_EQ(s.last, last) << c.what;
    if (c.comesBackSoon)
      EXPECT_EQ(s.interval(), review::kRelearnDelay) << c.what;
    else
      EXPECT_NEAR(static_cast<double>(s.interval()) / kDay, intervalDays(s.halfLife), 1.0 / kDay) << c.what;
    EXPECT_EQ(review::isKnown(s), c.known) << c.what;
    // The due time is inclusive: one second before it the word is not due, at that very second it
    // is.
    EXPECT_FALSE(review::isDue(s, s.due - 1)) << c.what;
    EXPECT_TRUE(review::isDue(s, s.due)) << c.what;
  }
}

TEST(ReviewMemory, AFreshWordIsNeitherDueNorKnownAndRecallHalvesEachHalfLife) {
  const MemoryState fresh;
  EXPECT_FALSE(review::isDue(fresh, kStart));
  EXPECT_FALSE(review::isKnown(fresh));
  EXPECT_EQ(review::recall(fresh, kStart), 0);

  const MemoryState s = play({{false, 0}, {true, kDay}, {true, 2 * kDay}});  // half-life 4 days
  const std::int64_t last = kStart + 2 * kDay;
  EXPECT_DOUBLE_EQ(review::recall(s, last), 1.0);
  EXPECT_DOUBLE_EQ(review::recall(s, last + 4 * kDay), 0.5);
  EXPECT_DOUBLE_EQ(review::recall(s, last + 8 * kDay), 0.25);
  EXPECT_DOUBLE_EQ(review::recall(s, last - kDay), 1.0);  // a clock set back reads as no time passed
  EXPECT_NEAR(review::recall(s, s.due), review::kTargetRecall, 1e-4);
}
