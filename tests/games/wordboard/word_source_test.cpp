// The word board from each word source: ten different words and meanings from the chosen source,
// and a board that can be finished.

#include <set>

#include "board_fixture.h"
#include "learning/word_source.h"
#include "source_words.h"

using Kind = learning::WordSource::Kind;

namespace {

void finishBoard(SceneHarness& h) {
  for (int i = 0; i < wordboard::kPairs; ++i) wbtest::clickPair(h, i, wbtest::Order::WordFirst);
}

}  // namespace

TEST(BoardSource, ABoardFromReviewOrATopicHoldsItsWordsAndCanBeFinished) {
  SceneHarness h;
  fwtest::missWords({"spoon", "river", "tiger"});
  learning::chosenSource() = {Kind::Review, ""};
  wbtest::openBoard(h);
  const auto& review = *wbtest::currentBoard(h)->play();
  const std::set<std::string> words(review.words.begin(), review.words.end());
  EXPECT_EQ(words.size(), 10u);
  for (const char* missed : {"spoon", "river", "tiger"}) EXPECT_TRUE(words.count(missed)) << missed;
  finishBoard(h);
  EXPECT_TRUE(h.stepUntilScene(std::string(scenes::KQ)));

  learning::chosenSource() = {Kind::Topic, "animals"};
  wbtest::openBoard(h);
  const auto& topic = *wbtest::currentBoard(h)->play();
  std::set<std::string> meanings;
  for (int i = 0; i < wordboard::kPairs; ++i) {
    EXPECT_EQ(fwtest::topicOf(topic.words[i]), "animals") << topic.words[i];
    meanings.insert(topic.means[i]);
  }
  EXPECT_EQ(meanings.size(), 10u);
  finishBoard(h);
  EXPECT_TRUE(h.stepUntilScene(std::string(scenes::KQ)));
}
