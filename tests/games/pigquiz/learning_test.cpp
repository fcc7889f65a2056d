// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record of the pig quiz: every judged answer, by button or by contact, is stored
// with its word, the word's meaning and whether it was right; a record that cannot be written
// leaves the round as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "device/sqlite_mapper.h"
#include "engine/log.h"
#include "learning/learning_record.h"
#include "pig_fixture.h"

namespace {

// One row of the answers table, read back to check what a round wrote. columns() pairs each column
// name in the SELECT of stored() with the member that receives it, so a column added to one must
// be added to the other. The tests play through the buttons or a contact, then compare these rows
// with the words in Play_G1::lw.
struct StoredAnswer {
  std::string game, word, meaning;
  std::int64_t correct = 0;
  static constexpr auto columns() {
    return std::tuple{
        device::column("game", &StoredAnswer::game), device::column("word", &StoredAnswer::word),
        device::column("meaning", &StoredAnswer::meaning), device::column("correct", &StoredAnswer::correct)};
  }
};

class PigQuizLearningTest : public PigQuizTest {
 protected:
  // Gives the rows in id order, which the tests match to the order of the questions. An unusable
  // record gives an empty list, so the callers assert the size before they index.
  std::vector<StoredAnswer> stored() {
    auto& record = learning::LearningRecord::shared();
    if (!record.usable()) return {};
    return record.connection()->query<StoredAnswer>(
        "SELECT game, word, meaning, correct FROM answers ORDER BY id");
  }
};

TEST_F(PigQuizLearningTest, ARoundStoresEachAnswerWithItsWordMeaningAndResult) {
  // useWords gives each word its own numbered meaning, so a meaning stored with the wrong word
  // shows up.
  useWords({"cat", "dog", "sun", "pen", "box", "ice cream", "hat"});
  play(5);
  const std::vector<bool> right = {true, false, false, true, true};
  for (bool r : right) answer(r);
  ASSERT_EQ(h.currentScene(), "win_CHRR");

  const auto answers = stored();
  ASSERT_EQ(answers.size(), right.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(answers[i].game, learning::kPigQuiz);
    EXPECT_EQ(answers[i].word, Play_G1::lw[i].LEARNWORD_NAME);
    EXPECT_EQ(answers[i].meaning, Play_G1::lw[i].LEARNWORD_MEAN);
    EXPECT_EQ(answers[i].correct, right[i] ? 1 : 0);
  }
}

TEST_F(PigQuizLearningTest, AContactWithAPigIsStoredLikeATap) {
  play(5);
  h.engine().setTimeScale(0);  // the pigs stand still
  // A pig with a wrong word: if sodung is 2, (2 + 1) % 3 is 0, which is pig g1. Hence the 0
  // expected in correct below.
  const int slot = (Play_G1::sodung + 1) % 3;
  auto* pig = h.findAny("g" + std::to_string(slot + 1));
  // Puts the pig on the character instead of steering there; the next step finds the contact.
  pig->transform().setPosition(h.findAny("condau")->transform().position());
  h.step();
  EXPECT_EQ(h.label("cauchoi"), "2/5");
  const auto answers = stored();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].word, Play_G1::lw[0].LEARNWORD_NAME);
  EXPECT_EQ(answers[0].correct, 0);
}

TEST_F(PigQuizLearningTest, ARecordThatCannotBeWrittenLeavesTheRoundAsItWas) {
  play(2);
  auto& record = learning::LearningRecord::shared();
  ASSERT_TRUE(record.usable());
  // SQLite then refuses writes on this connection, while reads still work.
  record.connection()->execute("PRAGMA query_only = 1");  // as a read-only disk answers
  // Emptied so that the message looked for below can only come from the answers that follow.
  engine::platformLog().clear();
  answer(true);
  EXPECT_EQ(h.label("cauchoi"), "2/2");
  EXPECT_EQ(h.label("diem1"), "1");
  answer(false);
  EXPECT_EQ(h.currentScene(), "win_CHRR");
  EXPECT_EQ(Play_G1::sodapandung, 1);
  EXPECT_TRUE(Play_G1::checkds[0]);
  EXPECT_TRUE(engine::platformLog().contains("Learning record: an answer was not stored"));
  EXPECT_FALSE(h.appFileExists("loiheo.txt"));
  EXPECT_FALSE(h.appFileExists("loiheo2.txt"));
}

}  // namespace
