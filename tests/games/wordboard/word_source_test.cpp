// SPDX-License-Identifier: GPL-3.0-or-later
// The word board from each word source: ten different words and meanings from the chosen source,
// and a board that can be finished.

#include <set>

#include "board_fixture.h"
#include "learning/word_source.h"
#include "source_words.h"

using Kind = learning::WordSource::Kind;

namespace {

// Solves an open board by clicking its pairs in the play's own order, from 0 to kPairs - 1, each
// word before its meaning.
void finishBoard(SceneHarness& h) {
  for (int i = 0; i < wordboard::kPairs; ++i) wbtest::clickPair(h, i, wbtest::Order::WordFirst);
}

}  // namespace

TEST(BoardSource, ABoardFromReviewOrATopicHoldsItsWordsAndCanBeFinished) {
  SceneHarness h;
  fwtest::missWords({"spoon", "river", "tiger"});
  // The source is shared state outside the harness, so it is set before the board opens and stays
  // until the next assignment.
  learning::chosenSource() = {Kind::Review, ""};
  wbtest::openBoard(h);
  const auto& review = *wbtest::currentBoard(h)->play();
  const std::set<std::string> words(review.words.begin(), review.words.end());
  // A set drops repeats, so a size of 10 proves ten different words; with three missed, the other
  // seven are fill-ins.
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

TEST(BoardCorrection, AWrongPairFlashesRedOverItsWhiteButtonsAndShowsTheRightMeaning) {
  SceneHarness h;
  wbtest::openBoard(h);
  const auto& play = *wbtest::currentBoard(h)->play();
  // A word and its meaning share an index, so word 0 with meaning 1 is a wrong pair, and the
  // notice must show meaning 0.
  h.clickLabel(play.words[0]);
  h.step();
  h.clickLabel(play.means[1]);
  h.step();
  ASSERT_TRUE(h.visible("suadung"));
  EXPECT_EQ(h.label("suadung/tu"), play.words[0]);
  EXPECT_EQ(h.label("suadung/nghia"), play.means[0]);
  int flashes = 0;
  for (auto* b : wbtest::boardButtons(h)) {
    EXPECT_EQ(wbtest::tintOf(*b), engine::colors::white);  // the picks turn white again
    // Each button adds 0 or 1, so the total of 2 stands for the two picks.
    flashes += b->child("saido") != nullptr;
  }
  EXPECT_EQ(flashes, 2);
  h.stepSeconds(1);
  for (auto* b : wbtest::boardButtons(h)) EXPECT_EQ(b->child("saido"), nullptr);
}
