// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the answer slots: wrong words differ from the right one and from each other
// (ignoring letter case), a small sample is never read out of range, and the texts fit.

#include <gtest/gtest.h>

#include <set>

#include "games/pigquiz/answer_draw.h"
#include "games/pigquiz/field.h"
#include "kit/text_fit.h"

namespace {

using pigquiz::drawWrongWord;

std::vector<LearnWord> words(const std::vector<std::string>& names) {
  std::vector<LearnWord> out;
  for (const auto& n : names) out.push_back({.LEARNWORD_NAME = n});
  return out;
}

TEST(AnswerDraw, SameWordIgnoresTheCaseOfLettersOnly) {
  EXPECT_TRUE(pigquiz::sameWord("Apple", "aPPLE"));
  EXPECT_TRUE(pigquiz::sameWord("ice cream", "Ice Cream"));
  EXPECT_FALSE(pigquiz::sameWord("apple", "apples"));
  EXPECT_FALSE(pigquiz::sameWord("ice cream", "icecream"));
  EXPECT_EQ(pigquiz::distinctWordCount(words({"Cat", "cat", "CAT", "dog"})), 2);
  EXPECT_EQ(pigquiz::distinctWordCount({}), 0);
}

TEST(AnswerDraw, SpacesBecomeLineBreaks) {
  EXPECT_EQ(pigquiz::slotText("ice cream"), "ice\ncream");
  EXPECT_EQ(pigquiz::slotText("a b c"), "a\nb\nc");
  EXPECT_EQ(pigquiz::slotText("apple"), "apple");
}

// A sample of 30 in which most entries clash with the right word: the draw still finds the few
// that differ, and never two alike.
TEST(AnswerDraw, WrongWordsDifferFromTheRightWordAndFromEachOther) {
  std::vector<std::string> names(30, "Apple");
  names[3] = "apple";
  names[10] = "pear";
  names[20] = "PEAR";
  names[25] = "plum";
  const auto sample = words(names);
  engine::Random random(7);
  for (int i = 0; i < 200; ++i) {
    const std::string first = drawWrongWord(sample, {}, "apple", {}, 5, 30, random);
    const std::string second = drawWrongWord(sample, {}, "apple", {first}, 5, 30, random);
    EXPECT_FALSE(pigquiz::sameWord(first, "apple")) << first;
    EXPECT_FALSE(pigquiz::sameWord(second, "apple")) << second;
    EXPECT_FALSE(pigquiz::sameWord(first, second)) << first << " / " << second;
  }
}

TEST(AnswerDraw, TheUsualDrawTakesEntriesAfterTheQuestionsAndBeforeTheLastTwo) {
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) names.push_back("w" + std::to_string(i));
  const auto sample = words(names);
  engine::Random random(3);
  std::set<std::string> seen;
  for (int i = 0; i < 500; ++i) seen.insert(drawWrongWord(sample, {}, "apple", {}, 10, 30, random));
  EXPECT_EQ(seen.size(), 17u);  // entries 11 to 27
  EXPECT_TRUE(seen.count("w11"));
  EXPECT_TRUE(seen.count("w27"));
  EXPECT_FALSE(seen.count("w10"));
  EXPECT_FALSE(seen.count("w28"));
}

TEST(AnswerDraw, SmallSamplesAreNeverReadOutOfRange) {
  struct Case {
    const char* what;
    std::vector<std::string> sample, questions;
    std::string right;
    std::set<std::string> allowed;
  };
  const Case cases[] = {
      {"a sample shorter than the usual range", {"cat", "dog", "fish"}, {"cat"}, "cat", {"dog", "fish"}},
      {"only the right word in the sample: the round's questions",
       {"cat", "Cat"},
       {"cat", "bird"},
       "cat",
       {"bird"}},
      {"no different word anywhere: an entry as it is", {"cat"}, {"CAT"}, "cat", {"cat"}},
      {"an empty sample: the questions", {}, {"cat", "dog"}, "cat", {"dog"}},
      {"nothing at all", {}, {}, "cat", {""}},
  };
  engine::Random random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int questions : {0, 5, 15}) {
      for (int i = 0; i < 20; ++i) {
        const std::string w =
            drawWrongWord(words(c.sample), words(c.questions), c.right, {}, questions, 30, random);
        EXPECT_TRUE(c.allowed.count(w)) << w;
      }
    }
  }
}

TEST(TextFit, ASignsWordFitsInWorldUnits) {
  // The pig's sign is about a world unit wide: the fit works in steps of that size, not in
  // whole font units.
  const engine::Vec2 sign = pigquiz::slots::kSignSize;
  const float largest = pigquiz::slots::kSignFontLargest;
  std::string cat = "cat";
  EXPECT_FLOAT_EQ(kit::fitOrShorten(cat, sign, largest, largest / 3, 0).fontSize, largest);
  std::string longWord = "congratulations";
  const auto fit = kit::fitOrShorten(longWord, sign, largest, largest / 3, 0);
  EXPECT_TRUE(fit.fits);
  EXPECT_LT(fit.fontSize, largest);
  EXPECT_LE(kit::textWidthEm(longWord) * fit.fontSize, sign.x);
  std::string lines = pigquiz::slotText("ice cream cone");
  EXPECT_LT(kit::fitOrShorten(lines, sign, largest, largest / 10, 0).fontSize, largest);
  EXPECT_EQ(lines, "ice\ncream\ncone");
}

}  // namespace
