// SPDX-License-Identifier: GPL-3.0-or-later
// Every judged answer of the round goes into the learning record, and a record that cannot be
// written changes nothing in the play.

#include <tuple>

#include "device/sqlite_mapper.h"
#include "learning/learning_record.h"
#include "quiz_fixture.h"

namespace {

struct Stored {
  std::string game, word, meaning;
  bool correct = false;
  static constexpr auto columns() {
    return std::tuple{device::column("game", &Stored::game), device::column("word", &Stored::word),
                      device::column("meaning", &Stored::meaning),
                      device::column("correct", &Stored::correct)};
  }
  bool operator==(const Stored&) const = default;
};

const char* const kOdd = "it's \"odd\", isn't it";

class LearningFromTheRound : public quiz::QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    // One word of the player's own (with a meaning short enough for the round), asked first; the
    // other questions are built-in words.
    words({{kOdd, " LẠ, \"Có\" "}}, quiz::poolWords(30));
    coins(2, 30, 100);
  }
  learning::LearningRecord& learningRecord() { return learning::LearningRecord::shared(); }
  std::vector<Stored> stored() {
    return learningRecord().connection()->query<Stored>(
        "SELECT game, word, meaning, correct FROM answers ORDER BY id");
  }
};

}  // namespace

TEST_F(LearningFromTheRound, EachAnswerIsStoredWithTheWordAndTheMeaningShown) {
  play(3, 10);
  answerAll(2, {1});
  // The third question is left to the clock: no answer was judged.
  ASSERT_TRUE(h.stepUntilScene("win_SPDD", 60 * 40));
  ASSERT_EQ(Play_G::lw.size(), 3u);
  ASSERT_TRUE(learningRecord().usable());
  const std::vector<Stored> expected = {
      {learning::kMeaningQuiz, Play_G::lw[0].LEARNWORD_NAME, Play_G::lw[0].LEARNWORD_MEAN, true},
      {learning::kMeaningQuiz, Play_G::lw[1].LEARNWORD_NAME, Play_G::lw[1].LEARNWORD_MEAN, false},
  };
  EXPECT_EQ(stored(), expected);
  // Quotes, commas and accents unchanged; the meaning as the button showed it.
  EXPECT_EQ(expected[0].word, kOdd);
  EXPECT_EQ(expected[0].meaning, "lạ, \"có\"");
}

TEST_F(LearningFromTheRound, AWriteThatFailsIsLoggedAndThePlayGoesOn) {
  ASSERT_TRUE(learningRecord().usable());
  learningRecord().connection()->execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON answers BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  play(3, 10);
  answerAll(3, {});
  ASSERT_TRUE(h.stepUntilScene("win_SPDD", 2));
  h.step();
  EXPECT_TRUE(h.logged("Learning record: an answer was not stored"));
  EXPECT_TRUE(stored().empty());
  EXPECT_EQ(Play_G::socaudung, 3);
  EXPECT_EQ(record(), "2\n30\n110\n");
  // The results say so, once.
  ASSERT_TRUE(h.visible("thongbaohoctap"));
  EXPECT_EQ(h.label("noidunghoctap"), learning::kAnswersNotStored);
  h.click("tatThongBao");
  EXPECT_FALSE(h.visible("thongbaohoctap"));
  h.click("PlayAgain");
  ASSERT_TRUE(h.stepUntilScene("start_spdd", 5));
  play(3, 10);
  answerAll(3, {});
  ASSERT_TRUE(h.stepUntilScene("win_SPDD", 2));
  h.step();
  EXPECT_FALSE(h.visible("thongbaohoctap"));
}

TEST_F(LearningFromTheRound, AHealthyRecordShowsNoNoticeOnTheResults) {
  play(3, 10);
  answerAll(3, {});
  ASSERT_TRUE(h.stepUntilScene("win_SPDD", 2));
  h.step();
  EXPECT_FALSE(h.visible("thongbaohoctap"));
}
