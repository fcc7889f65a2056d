// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling game from each word source: the round's words come from the chosen source.

#include <set>

#include "learning/word_source.h"
#include "source_words.h"
#include "spelling_fixture.h"

using Kind = learning::WordSource::Kind;

TEST_F(SpellingTest, ARoundTakesItsWordsFromTheChosenSource) {
  fwtest::missWords({"rabbit", "kitchen", "yellow"});
  vhht_start::chonsoluong = 5;
  learning::chosenSource() = {Kind::Review, ""};
  ASSERT_TRUE(h.load("vhtt-play"));
  h.step();
  ASSERT_EQ(TextManager::danhsach.size(), 5u);
  // The missed words first, then new words of the beginner core in the list's order.
  const std::set<std::string> first = {TextManager::danhsach[0].LEARNWORD_NAME,
                                       TextManager::danhsach[1].LEARNWORD_NAME,
                                       TextManager::danhsach[2].LEARNWORD_NAME};
  EXPECT_EQ(first, (std::set<std::string>{"rabbit", "kitchen", "yellow"}));
  EXPECT_EQ(TextManager::danhsach[3].LEARNWORD_NAME, "one");
  EXPECT_EQ(TextManager::danhsach[4].LEARNWORD_NAME, "two");
  holdTimer();
  spell(currentWord().LEARNWORD_NAME);
  EXPECT_EQ(TextManager::tuhientai_index, 1);

  learning::chosenSource() = {Kind::Topic, "colours"};
  ASSERT_TRUE(h.load("vhtt-play"));
  h.step();
  ASSERT_EQ(TextManager::danhsach.size(), 5u);
  for (const auto& w : TextManager::danhsach) EXPECT_EQ(fwtest::topicOf(w.LEARNWORD_NAME), "colours");
}
