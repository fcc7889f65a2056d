// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "games/meaning/meaning_pool.h"
#include "games/meaning/meaning_text.h"

using meaning::MeaningPool;

// Checks how meaning texts are put into a common form and how a pool of them hands out wrong
// answers. The first tests cover trimming, lower case, hyphens and character counts; the pool
// tests then use trimLower to compare what was drawn. Each generator starts from a fixed seed, so
// a draw that fails will fail again on the next run.
TEST(MeaningText, TrimsAndLowersVietnameseLetters) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"  Quả TÁO \t", "quả táo"},
      {"ĐƯỜNG PHỐ", "đường phố"},
      {"ẤM ĐUN NƯỚC", "ấm đun nước"},
      {"A\u0301O", "a\u0301o"},          // a base letter before a combining accent
      {"\u00a0số một\u00a0", "số một"},  // no-break spaces around
      {"", ""},
      {"   ", ""},
      {"ab\xff"
       "C",
       "ab\xff"
       "c"},  // a byte that is not UTF-8 stays
  };
  for (const auto& c : cases) EXPECT_EQ(meaning::trimLower(c.in), c.out) << c.in;
}

TEST(MeaningText, HyphensAndCharacterCount) {
  EXPECT_EQ(meaning::withoutHyphens("-xe--đạp-"), "xeđạp");
  // Characters are code points, not bytes: the two accented vowels take three bytes each, so this
  // text is ten bytes long.
  EXPECT_EQ(meaning::characterCount("số một"), 6u);
  EXPECT_EQ(meaning::characterCount(""), 0u);
}

TEST(MeaningPool, DistinctDrawSkipsTheRightMeaningAndRepeats) {
  // Texts that differ only by case, blanks or hyphens count as one.
  const MeaningPool pool(
      {"Quả táo", "quả táo ", "quả-táo", "con mèo", "CON MÈO", "cái bàn", "bông hoa", "ngôi nhà", "quả cam"});
  engine::Random random(7);
  // Without the right meaning five distinct texts remain, one more than a draw takes, so the sets
  // can differ between rounds.
  for (int round = 0; round < 200; ++round) {
    auto drawn = pool.distinctFrom("quả táo", 4, random);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->size(), 4u);
    std::set<std::string> keys;
    for (const auto& m : *drawn) {
      keys.insert(meaning::trimLower(m));
      EXPECT_EQ(m.find('-'), std::string::npos);
    }
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys.count("quả táo"), 0u);
  }
}

TEST(MeaningPool, TooFewDistinctTextsGiveNoDistinctDraw) {
  engine::Random random(1);
  // Four distinct texts, one of them the right meaning: three left.
  EXPECT_FALSE(MeaningPool({"a", "b", "c", "d", "A"}).distinctFrom("a", 4, random));
  // Taking away "a" leaves exactly the four asked for, the smallest pool that works.
  EXPECT_TRUE(MeaningPool({"a", "b", "c", "d", "e"}).distinctFrom("a", 4, random));
  EXPECT_FALSE(MeaningPool().distinctFrom("a", 4, random));
}

TEST(MeaningPool, AnyEntryDrawsEveryEntryWithoutHyphens) {
  const MeaningPool pool({"xe-đạp", "xe-đạp", "ô tô"});
  engine::Random random(3);
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) seen.insert(pool.anyEntry(random));
  EXPECT_EQ(seen, (std::set<std::string>{"xeđạp", "ô tô"}));
  EXPECT_EQ(MeaningPool().anyEntry(random), "");
}
