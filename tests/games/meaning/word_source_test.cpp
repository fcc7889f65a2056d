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
