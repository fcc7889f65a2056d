// SPDX-License-Identifier: GPL-3.0-or-later
// The meaning quiz from each word source: a review round after misses asks the missed words, a
// topic round asks words of its topic.

#include <set>

#include "learning/word_source.h"
#include "quiz_fixture.h"
#include "source_words.h"

namespace {

using Kind = learning::WordSource::Kind;

std::set<std::string> asked() {
  std::set<std::string> out;
  for (const auto& w : Play_G::lw) out.insert(w.LEARNWORD_NAME);
  return out;
}

}  // namespace

namespace quiz {

TEST_F(QuizTest, AReviewRoundAfterMissesAsksTheMissedWordsAndATopicRoundItsOwn) {
  play(5, 0);  // "Ngẫu nhiên", from the packaged words
  const auto missed = asked();
  answerAll(5, {0, 1, 2, 3, 4});
  ASSERT_TRUE(h.stepUntilScene("win_SPDD"));

  learning::chosenSource() = {Kind::Review, ""};
  play(5, 0);
  EXPECT_EQ(asked(), missed);
  answerAll(5);
  EXPECT_TRUE(h.stepUntilScene("win_SPDD"));

  learning::chosenSource() = {Kind::Topic, "food"};
  play(5, 0);
  ASSERT_EQ(Play_G::lw.size(), 5u);
  for (const auto& w : Play_G::lw) EXPECT_EQ(fwtest::topicOf(w.LEARNWORD_NAME), "food") << w.LEARNWORD_NAME;
  answerAll(5);
  EXPECT_TRUE(h.stepUntilScene("win_SPDD"));
}

}  // namespace quiz

namespace quiz {

TEST_F(QuizTest, AWrongAnswerShowsAndSaysTheRightWordWithoutUsingAListen) {
  play(5, 0);
  const LearnWord missed = Play_G::lw[0];
  const int listens = round().luotDocConLai();
  const auto said = speech->spoken.size();
  h.click(wrongButton());
  h.step();
  ASSERT_TRUE(h.visible("suadung"));
  EXPECT_EQ(h.label("suadung/tu"), missed.LEARNWORD_NAME);
  EXPECT_EQ(h.label("suadung/nghia"), missed.LEARNWORD_MEAN);
  ASSERT_GT(speech->spoken.size(), said);
  EXPECT_EQ(speech->spoken[said], missed.LEARNWORD_NAME);
  EXPECT_EQ(round().luotDocConLai(), listens);
  h.click(rightButton());  // the next question; the notice stays a moment over it
  h.step();
  EXPECT_TRUE(h.visible("suadung"));
  h.stepSeconds(3);
  EXPECT_FALSE(h.visible("suadung"));
}

}  // namespace quiz
