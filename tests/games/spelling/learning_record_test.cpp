// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling play feeds the learning record: each judged word is stored with the meaning shown
// and the letters the player made, and a record that cannot be written never stops the play.

#include <algorithm>
#include <ctime>

#include "device/sqlite_mapper.h"
#include "learning/learning_record.h"
#include "learning/learning_stats.h"
#include "spelling_fixture.h"

namespace {

// A whole spelling round is played by tapping flowers, and the rows it leaves in the answers table
// are compared with the word list the game kept. StoredAnswer maps the columns of that query to
// its members. playRound() always gives one wrong word and four right ones, so both tests know the
// outcome beforehand; the second makes the database refuse writes first and expects the same score
// and coins.
struct StoredAnswer {
  std::string game, word, meaning, letters;
  bool correct = false;
  static constexpr auto columns() {
    return std::tuple{
        device::column("game", &StoredAnswer::game), device::column("word", &StoredAnswer::word),
        device::column("meaning", &StoredAnswer::meaning), device::column("letters", &StoredAnswer::letters),
        device::column("correct", &StoredAnswer::correct)};
  }
};

struct SpellingRecordTest : SpellingTest {
  void SetUp() override {
    SpellingTest::SetUp();
    // None of these words reads the same backwards, so the reversed first word is certain to be
    // wrong: "cat" becomes "tac".
    useWords({{"cat", "con mèo"},
              {"dog", "con chó"},
              {"sun", "mặt trời"},
              {"pen", "cây bút"},
              {"box", "cái hộp"}});
  }
  // Plays a round of five: the first word spelt backwards, the others right, by tapping flowers.
  void playRound() {
    ASSERT_TRUE(h.load("vhtt-play"));
    h.step();
    holdTimer();
    // A copy is reversed, so the game's own word stays as it was.
    std::string backwards = currentWord().LEARNWORD_NAME;
    std::reverse(backwards.begin(), backwards.end());
    spell(backwards);
    // The word is read anew on each pass, and the loop ends when the last one has moved the game
    // to the end scene.
    while (h.currentScene() == "vhtt-play") {
      spell(currentWord().LEARNWORD_NAME);
      h.step();
    }
    ASSERT_EQ(h.currentScene(), "vhtt-end");
  }
};

}  // namespace

TEST_F(SpellingRecordTest, EveryJudgedWordIsStoredWithItsMeaningAndTheLettersMade) {
  playRound();
  auto& record = learning::LearningRecord::shared();
  ASSERT_TRUE(record.usable());
  // Ordering by id gives the rows in the order they were stored, which lets row i be compared with
  // word i of the list.
  const auto stored = record.connection()->query<StoredAnswer>(
      "SELECT game, word, meaning, letters, correct FROM answers ORDER BY id");
  ASSERT_EQ(stored.size(), 5u);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const LearnWord& w = TextManager::danhsach.at(i);
    EXPECT_EQ(stored[i].game, learning::kSpelling);
    EXPECT_EQ(stored[i].word, w.LEARNWORD_NAME);
    EXPECT_EQ(stored[i].meaning, w.LEARNWORD_MEAN);
    EXPECT_EQ(stored[i].letters, w.WORD_NAME);
    // Only the first word was spelt backwards, so index 0 alone is wrong.
    EXPECT_EQ(stored[i].correct, i != 0) << w.LEARNWORD_NAME;
  }
  std::string backwards = stored[0].word;
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(stored[0].letters, backwards);

  const auto s = learning::readStats(*record.connection(), std::time(nullptr));
  ASSERT_EQ(s.mostMissed.size(), 1u);
  EXPECT_EQ(s.mostMissed[0].word, stored[0].word);
  EXPECT_EQ(s.mostMissed[0].meaning, stored[0].meaning);
}

TEST_F(SpellingRecordTest, ARecordThatCannotBeWrittenLeavesThePlayAsItWas) {
  auto& record = learning::LearningRecord::shared();
  ASSERT_TRUE(record.usable());
  // SQLite then refuses writes on this connection but still answers reads, so it has to be set
  // before the round begins.
  record.connection()->execute("PRAGMA query_only = 1");  // as a read-only disk answers
  // Cleared so that the message found below comes from this round.
  engine::platformLog().clear();
  playRound();
  EXPECT_TRUE(engine::platformLog().contains("Learning record: an answer was not stored"));
  h.step();
  EXPECT_EQ(h.label("txtSoTu"), "Từ đúng:\t4/5");
  // Four right words at level 1 are still credited as 4 points and 4 coins.
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "1\n4\n4\n");
}
