// SPDX-License-Identifier: GPL-3.0-or-later
// The pig quiz from each word source: a review round asks the words missed before, a topic round
// asks words of its topic, and "Ngẫu nhiên" stays the round's own random draw.

#include <set>
#include <string>

#include "learning/word_source.h"
#include "pig_fixture.h"

namespace {

using Kind = learning::WordSource::Kind;

std::set<std::string> askedWords() {
  std::set<std::string> out;
  for (const auto& w : Play_G1::lw) out.insert(w.LEARNWORD_NAME);
  return out;
}

struct Topic {
  std::string topic;
  static constexpr auto columns() { return std::tuple{device::column("topic", &Topic::topic)}; }
};

std::string topicOf(const std::string& word) {
  const auto rows = Conn::getConnection("tudien")->query<Topic>(
      "select DEFAULT_LEARNWORD_TOPIC as topic from default_learnword where DEFAULT_LEARNWORD_NAME = ?",
      word);
  return rows.empty() ? "" : rows.front().topic;
}

}  // namespace

TEST_F(PigQuizTest, AReviewRoundAfterMissesAsksTheMissedWords) {
  play(5);  // "Ngẫu nhiên", from the packaged words
  const std::set<std::string> missed = askedWords();
  for (int i = 0; i < 5; ++i) answer(false);
  ASSERT_EQ(h.currentScene(), "win_CHRR");

  learning::chosenSource() = {Kind::Review, ""};
  play(5);
  EXPECT_EQ(askedWords(), missed);
  EXPECT_EQ(h.label("cauchoi"), "1/5");
  for (int i = 0; i < 5; ++i) answer(true);
  EXPECT_EQ(h.currentScene(), "win_CHRR");
}

TEST_F(PigQuizTest, ATopicRoundAsksWordsOfItsTopicOnly) {
  learning::chosenSource() = {Kind::Topic, "animals"};
  play(5);
  ASSERT_EQ(Play_G1::lw.size(), 5u);
  for (const auto& w : Play_G1::lw) EXPECT_EQ(topicOf(w.LEARNWORD_NAME), "animals") << w.LEARNWORD_NAME;
  for (int i = 0; i < 5; ++i) answer(i % 2 == 0);
  EXPECT_EQ(h.currentScene(), "win_CHRR");
}
