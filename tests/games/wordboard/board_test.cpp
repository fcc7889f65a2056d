// SPDX-License-Identifier: GPL-3.0-or-later
// The board: building it from the word database, judging picks in either order, and its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "board_fixture.h"
#include "device/sqlite_mapper.h"
#include "words/conn.h"

using namespace wbtest;

namespace {

constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Each test gets its own harness with the board scene already loaded and built. The helpers look
// the board up again on each call, so they follow whichever board is current instead of holding a
// pointer to one that has gone.
class BoardTest : public ::testing::Test {
 protected:
  SceneHarness h;
  void SetUp() override { openBoard(h); }
  // Dereferences without a check, so board() and play() may only be called while a board with its
  // panel is loaded.
  addData& board() { return *currentBoard(h); }
  const wordboard::BoardPlay& play() { return *board().play(); }
  // Finds a button by its exact text and gives null when none is left, which the tests use as
  // proof that a pair was removed. With a repeated text, the first in panel order wins.
  engine::GameObject* buttonReading(const std::string& text) {
    for (auto* b : boardButtons(h))
      if (textOn(*b) == text) return b;
    return nullptr;
  }
  // Joins the three counter labels so that one comparison covers them all: "1/1/1" after one
  // correct pair.
  std::string counters() { return h.label("text") + "/" + h.label("textTien") + "/" + h.label("textSoCau"); }
};

}  // namespace

TEST_F(BoardTest, ShowsTenDrawnWordsAndTheirMeaningsOnceEachOnTwentyButtons) {
  ASSERT_NE(currentBoard(h), nullptr);
  const auto buttons = boardButtons(h);
  ASSERT_EQ(buttons.size(), 20u);
  // Multisets keep repeats, so a text shown twice in place of a missing one fails here; plain sets
  // could hide it.
  std::multiset<std::string> shown, expected;
  for (auto* b : buttons) shown.insert(textOn(*b));
  for (int i = 0; i < wordboard::kPairs; ++i) {
    EXPECT_FALSE(play().words[i].empty());
    expected.insert(play().words[i]);
    expected.insert(play().means[i]);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(h.findAny("Canvas/prefabButton"), nullptr) << "the template is removed once the board is built";
  EXPECT_EQ(addData::count, 0);
  EXPECT_EQ(counters(), "0/0/0");
}

TEST_F(BoardTest, ButtonsStandInSeparateCellsInsideThePanel) {
  const auto buttons = boardButtons(h);
  const engine::Vec2 panel = board().panel->transform().size();
  std::set<std::pair<int, int>> cells;
  for (auto* b : buttons) {
    const engine::Vec3 p = b->transform().localPosition();
    const engine::Vec2 s = b->transform().size();
    // Positions are taken from the middle of the panel, so a button fits when its distance from
    // the middle plus half its size stays within half the panel. A button 100 wide in a panel 800
    // wide may stand at most 350 from the middle.
    EXPECT_LE(std::abs(p.x) + s.x / 2, panel.x / 2) << textOn(*b);
    EXPECT_LE(std::abs(p.y) + s.y / 2, panel.y / 2) << textOn(*b);
    // Two buttons at the same whole-number position collapse into one entry, which leaves fewer
    // cells than buttons.
    cells.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
  }
  EXPECT_EQ(cells.size(), buttons.size()) << "two buttons share a cell";
}

TEST_F(BoardTest, OnlyTheFirstPickStaysCyanAndAWrongPairChangesNothing) {
  const std::string word0 = play().words[0], word1 = play().words[1];
  h.clickLabel(word0);
  h.step();
  EXPECT_EQ(tintOf(*buttonReading(word0)), kCyan);

  h.clickLabel(word1);  // two words: a wrong pair
  h.step();
  EXPECT_EQ(h.soundsPlayed().back(), "sounds/wrong.wav");
  EXPECT_EQ(tintOf(*buttonReading(word0)), kWhite);
  EXPECT_EQ(tintOf(*buttonReading(word1)), kWhite);
  EXPECT_EQ(boardButtons(h).size(), 20u);
  EXPECT_EQ(counters(), "0/0/0");
  EXPECT_EQ(addData::count, 0);
  EXPECT_EQ(addData::diemkn, 0);

  // The same button twice is a pair like any other: wrong, and white again.
  h.clickLabel(word0);
  h.step();
  h.clickLabel(word0);
  h.step();
  EXPECT_EQ(tintOf(*buttonReading(word0)), kWhite);
  EXPECT_EQ(counters(), "0/0/0");
}

TEST_F(BoardTest, ACorrectPairCountsOnceShowsAHeartAndRemovesBothButtons) {
  // Both texts are copied before the click so they can still be searched for once the buttons are
  // gone. Here word holds the meaning of pair 3 and mean holds its word.
  const std::string word = play().means[3], mean = play().words[3];
  clickPair(h, 3, Order::MeaningFirst);
  EXPECT_EQ(h.soundsPlayed().back(), "sounds/correct.wav");
  EXPECT_EQ(buttonReading(word), nullptr);
  EXPECT_EQ(buttonReading(mean), nullptr);
  EXPECT_EQ(boardButtons(h).size(), 18u);
  EXPECT_EQ(counters(), "1/1/1");
  EXPECT_EQ(addData::count, 1);
  EXPECT_EQ(addData::diemkn, 1);
  EXPECT_NE(h.find("aniheart"), nullptr) << "a heart shows at vitri";
}

// Takes the click order as its parameter and builds its own harness in the test body, since it
// does not derive from BoardTest.
class SolvedBoard : public ::testing::TestWithParam<Order> {};

TEST_P(SolvedBoard, TenPairsClickedByTheirLabelsOpenTheResultsWithAWin) {
  SceneHarness h;
  openBoard(h);
  h.engine().setTimeScale(0.5f);  // the end of the board sets it back to 1
  for (int i = 0; i < wordboard::kPairs; ++i) {
    // The board must stay open until the tenth pair. Stopping here also keeps clickPair from
    // dereferencing a board that is no longer there.
    ASSERT_EQ(h.currentScene(), scenes::PlayKNTT) << "after " << i << " pairs";
    clickPair(h, i, GetParam());
  }
  EXPECT_EQ(h.currentScene(), scenes::KQ);
  h.step();  // the results scene starts
  EXPECT_EQ(h.engine().timeScale(), 1.0f);
  EXPECT_EQ(addData::count, 10);
  const auto clips = h.soundsPlayed();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/correct.wav"), 10);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/wrong.wav"), 0);
  EXPECT_TRUE(h.visible("win"));
  EXPECT_TRUE(h.visible("aniwin"));
  EXPECT_FALSE(h.visible("lose"));
  EXPECT_FALSE(h.visible("anilose"));
  // A fresh record is at level 0: one point and one coin a pair.
  EXPECT_EQ(h.label("diemchoi"), "10");
  EXPECT_EQ(h.label("tienchoi"), "10");
  EXPECT_EQ(h.label("tienbonus"), "0");
  EXPECT_EQ(h.label("tongdiem"), "10");
  EXPECT_EQ(h.label("tongtien"), "10");
  EXPECT_EQ(h.label("cap"), "1");
  // The lines are level, total points and total coins, matching the labels cap, tongdiem and
  // tongtien above.
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "1\n10\n10\n");
  EXPECT_TRUE(h.logged("10 diem 10 tien 10"));
  // Crediting clears diemkn, while count keeps its 10 for the win decision.
  EXPECT_EQ(addData::diemkn, 0);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, SolvedBoard, ::testing::Values(Order::WordFirst, Order::MeaningFirst),
                         [](const auto& info) {
                           return info.param == Order::WordFirst ? "WordFirst" : "MeaningFirst";
                         });

TEST(BoardFailure, WithoutTheWordDatabaseTheBoardLogsAndTheTemplateStays) {
  SceneHarness h;
  // Must come before openBoard, because the word database is provisioned from the package while
  // the board is being built.
  h.host().setPackagePath("/nonexistent/fernwick-package");
  openBoard(h);
  EXPECT_TRUE(h.logged("Loi: "));
  // This list is also empty when there is no current board at all, so the template check below is
  // needed to show that the scene itself did load.
  EXPECT_TRUE(boardButtons(h).empty());
  EXPECT_NE(h.find("Canvas/prefabButton"), nullptr);
  EXPECT_FALSE(h.appFileExists("tudien.db")) << "no empty database is made";
}

TEST(BoardShortTable, SlotsWithoutARecordGiveEmptyButtonsThatNeverPair) {
  SceneHarness h;
  openBoard(h);  // provisions the database in the app folder
  {
    // The inner block ends this second connection before the board is loaded again. The delete
    // leaves three records for a board of ten pairs.
    device::SqliteConnection db(h.appFolder() + "tudien.db", device::OpenFlags::ReadWrite);
    db.execute(
        "delete from default_learnword where DEFAULT_LEARNWORD_ID not in "
        "(select DEFAULT_LEARNWORD_ID from default_learnword limit 3)");
  }
  Conn::reset();
  openBoard(h);
  std::vector<engine::GameObject*> empty;
  for (auto* b : boardButtons(h))
    if (textOn(*b).empty()) empty.push_back(b);
  // Three records fill three pairs, so the other seven slots give 7 x 2 = 14 buttons without text.
  ASSERT_EQ(empty.size(), 14u);
  // Clicked as objects, because fourteen buttons share the empty label and a label could not tell
  // them apart. Their texts are equal, yet the pick must still be judged wrong.
  h.engine().clickObject(*empty[0]);
  h.step();
  h.engine().clickObject(*empty[1]);
  h.step();
  EXPECT_EQ(h.soundsPlayed().back(), "sounds/wrong.wav");
  // The records fill the first slots, so pairs 0 to 2 are the ones that can be solved. That gives
  // 3 of the 10 pairs, too few to open the results.
  for (int i = 0; i < 3; ++i) clickPair(h, i, Order::WordFirst);
  EXPECT_EQ(addData::count, 3);
  EXPECT_EQ(h.currentScene(), scenes::PlayKNTT) << "the board can now end only by the countdown";
}

TEST(PairRule, AWordAndItsOwnMeaningPairInEitherOrderAndNothingElse) {
  // The rule needs only the play and two texts, so it is tested without a harness or a scene.
  wordboard::BoardPlay play;
  play.words = {"cat", "dog", "sun"};
  play.means = {"con mèo", "con chó", "mặt trời"};
  struct Case {
    const char* t1;
    const char* t2;
    bool pair;
  };
  const Case cases[] = {
      {"cat", "con mèo", true},      {"con mèo", "cat", true},
      {"cat", "con chó", false},     {"cat", "dog", false},
      {"con mèo", "con chó", false}, {"cat", "cat", false},
      {"Cat", "con mèo", false},     {"", "", false},  // empty slots and a case change never pair
  };
  for (const Case& c : cases)
    EXPECT_EQ(wordboard::isCorrectPair(play, c.t1, c.t2), c.pair) << c.t1 << " + " << c.t2;
}

TEST_F(BoardTest, PairsGoIntoTheLearningRecordAsRightAnswersAndWordMeaningMissesAsMisses) {
  clickPair(h, 0, Order::WordFirst);
  h.clickLabel(play().words[1]);  // a word with another word's meaning: a miss for that word
  h.step();
  h.clickLabel(play().means[2]);
  h.step();
  h.clickLabel(play().words[3]);  // two words: nothing to learn from
  h.step();
  h.clickLabel(play().words[4]);
  h.step();
  auto& record = learning::LearningRecord::shared();
  // The connection is dereferenced next, so an unusable record has to stop the test here.
  ASSERT_TRUE(record.usable());
  const auto s = learning::readStats(*record.connection(), std::time(nullptr));
  // Pair 0 is one right answer and word 1 with meaning 2 is one miss. Words 3 and 4 together add
  // nothing, which makes two answers, one of them right.
  EXPECT_EQ(s.answers, 2);
  EXPECT_EQ(s.games[3].answers, 2);
  EXPECT_EQ(s.games[3].right, 1);
  ASSERT_EQ(s.mostMissed.size(), 1u);
  // Only the word that was picked is blamed; word 2, whose meaning was clicked, does not appear
  // among the missed.
  EXPECT_EQ(s.mostMissed[0].word, play().words[1]);
  EXPECT_EQ(s.mostMissed[0].meaning, play().means[1]);  // its own meaning, not the one it was paired with
}
