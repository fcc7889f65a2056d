// SPDX-License-Identifier: GPL-3.0-or-later
// The results board: rows coloured by the answers, the credit of points and coins with the coin
// multiplier, the verdict, the ways on, and the two score labels that no scene carries.

#include "games/pigquiz/scoreboard_phatam.h"

#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "kit/kit.h"
#include "kit/results.h"
#include "pig_fixture.h"

namespace {

// Each test fills the static round state on Play_G1, opens the results scene and reads back its
// labels, rows, pictures and record files. finish() sets the words, the verdicts and the right
// count, then loads win_CHRR and steps once; rows() and rowLabel() pick the board apart
// afterwards. A record file that a test needs has to be written before finish(), because the
// credit is already done when it returns. The tests of the score labels skip the scene and attach
// the scripts to a bare canvas.
class ResultsTest : public PigQuizTest {
 protected:
  // A finished round of these answers, then the results screen.
  void finish(const std::vector<bool>& right) {
    // Several tests call finish() in a loop, and static state outlives a scene load, so without
    // this the words would pile up on those of the last round.
    Play_G1::lw.clear();
    Play_G1::checkds.fill(false);
    Play_G1::sodapandung = 0;
    Play_G1::socauhoi = static_cast<int>(right.size());
    for (std::size_t i = 0; i < right.size(); ++i) {
      Play_G1::lw.push_back(
          {.LEARNWORD_NAME = "word" + std::to_string(i), .LEARNWORD_MEAN = "nghĩa " + std::to_string(i)});
      Play_G1::checkds[i] = right[i];
      // A bool adds 0 or 1, so {true, true, false, true, true} gives 4 of 5.
      Play_G1::sodapandung += right[i];
    }
    // A failed ASSERT returns from this helper alone, and gtest allows it here only because
    // finish() returns void.
    ASSERT_TRUE(h.load("win_CHRR"));
    h.step();
  }
  // Gives the active children named "row" in child order, so index i is the answer to question i.
  // The pointers are borrowed from the scene, which is why tests fetch them again after each
  // finish().
  std::vector<engine::GameObject*> rows() {
    std::vector<engine::GameObject*> out;
    for (auto& c : h.find("Board")->children())
      if (c->name() == "row" && c->activeSelf()) out.push_back(c.get());
    return out;
  }
  engine::Text* rowLabel(engine::GameObject* row, const char* name) {
    return row->child(name)->getComponent<engine::Text>();
  }
};

const engine::Color kGreen = kit::palette::right;
const engine::Color kRed = kit::palette::wrong;

TEST_F(ResultsTest, AllRightGivesGreenRowsAndTheWinPictures) {
  // The lines are level, points and coins. At level 1 a right answer is worth one of each, so five
  // right answers turn the two zeros into 5 and 5.
  h.writeAppFile("thongtin/thongtin.txt", "1\n0\n0\n");
  finish({true, true, true, true, true});
  const auto board = rows();
  ASSERT_EQ(board.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rowLabel(board[i], "Tu he thong")->text, std::to_string(i + 1) + "/ word" + std::to_string(i));
    EXPECT_EQ(rowLabel(board[i], "Tra loi")->text, "word" + std::to_string(i));
    EXPECT_EQ(rowLabel(board[i], "Tra loi")->color, kGreen);
    EXPECT_EQ(rowLabel(board[i], "Nghia tieng viet")->text, "nghĩa " + std::to_string(i));
  }
  EXPECT_EQ(h.label("dung"), "Câu đúng:\t5/5");
  EXPECT_EQ(h.label("diem"), "Điểm:\t5");
  EXPECT_EQ(h.label("tien"), "Xu:\t5");
  EXPECT_EQ(h.label("tienbonus"), "Xu thưởng:\t0");
  EXPECT_TRUE(h.visible("win"));
  EXPECT_TRUE(h.visible("heowin"));
  EXPECT_FALSE(h.visible("lose"));
  EXPECT_FALSE(h.visible("heolose"));
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "1\n5\n5\n");
  EXPECT_EQ(h.saveLine(), "Đã lưu");
  EXPECT_EQ(h.label("cap"), "1");
  EXPECT_EQ(h.label("tongdiem"), "5");
  EXPECT_EQ(h.label("tongtien"), "5");
  // The board clears the right count once it has used it, so after this step the round's result
  // can be read from the labels but not from here.
  EXPECT_EQ(Play_G1::sodapandung, 0);
  EXPECT_TRUE(h.logged("Check so luong: 5"));
}

TEST_F(ResultsTest, OneWrongAnswerGivesARedRowAndTheLosePictures) {
  finish({true, true, false, true, true});
  const auto board = rows();
  ASSERT_EQ(board.size(), 5u);
  EXPECT_EQ(rowLabel(board[2], "Tra loi")->color, kRed);
  EXPECT_EQ(rowLabel(board[2], "Tra loi")->text, "word2");  // the right word, not the one picked
  EXPECT_EQ(rowLabel(board[3], "Tra loi")->color, kGreen);
  EXPECT_EQ(h.label("dung"), "Câu đúng:\t4/5");
  EXPECT_FALSE(h.visible("win"));
  EXPECT_TRUE(h.visible("lose"));
  EXPECT_TRUE(h.visible("heolose"));
}

// The last answer opened the board before its correction could show: its row alone is marked,
// right or wrong. A board opened by itself lists a sample, with no answer to mark.
TEST_F(ResultsTest, OnlyTheRowOfTheLastAnswerIsMarked) {
  const auto gold = [&](engine::GameObject* row) {
    return row->getComponent<engine::Image>()->color == kit::palette::gold;
  };
  for (const bool lastRight : {false, true}) {
    SCOPED_TRACE(lastRight);
    finish({true, false, true, lastRight});
    const auto board = rows();
    ASSERT_EQ(board.size(), 4u);
    // Row 1 is a wrong answer, so this also shows that a miss earlier in the round does not earn
    // the mark.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(gold(board[i])) << i;
    EXPECT_TRUE(gold(board[3]));
  }
  // An empty word list is what makes the next load count as a board opened by itself.
  Play_G1::lw.clear();
  ASSERT_TRUE(h.load("win_CHRR"));
  h.step();
  const auto sample = rows();
  // Without this check an empty board would pass, as the loop below would have nothing to test.
  EXPECT_FALSE(sample.empty());
  for (auto* r : sample) EXPECT_FALSE(gold(r));
}

TEST_F(ResultsTest, TheCoinMultiplierIsAddedAndUsedUpEvenWithNoRightAnswer) {
  struct Case {
    std::vector<bool> right;
    std::string bonus, thongtin;
  };
  const Case cases[] = {
      // Level 7: two points and coins an answer; x3 gives 3 x 5 x 2 extra coins.
      {{true, true, true, true, true}, "Xu thưởng:\t30", "7\n10\n40\n"},
      {{false, false, false, false, false}, "Xu thưởng:\t0", "7\n0\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    h.writeAppFile("thongtin/thongtin.txt", "7\n0\n0\n");
    // The second line is the stock that a credited play draws on: it goes from 2 to 1, also when
    // no answer was right.
    h.writeAppFile("thongtin/muatien.txt", "0\n2\n0\n");
    // The first line is the multiplier in force. The play puts it back to 1 and leaves the 10
    // below it alone.
    h.writeAppFile("thongtin/setvatpham.txt", "3\n10\n");
    finish(c.right);
    EXPECT_EQ(h.label("tienbonus"), c.bonus);
    // The coin line takes both parts: 5 x 2 = 10 earned plus 30 extra gives 40. The points are not
    // multiplied and stay at 10.
    EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), c.thongtin);
    EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "0\n1\n0\n");
    EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n10\n");
  }
}

// A record that cannot take the credit: nothing of the play is added, the multiplier is kept for
// the next play, and the screen says so where the totals would be.
TEST_F(ResultsTest, APlayThatCannotBeCreditedSaysSoAndChangesNoRecordFile) {
  struct Case {
    const char* what;
    std::string thongtin;
    bool readOnly;
    std::string diem, tien, cap;
  };
  const Case cases[] = {
      // Level 7 is still readable: the captions show what the play was worth, without a bonus.
      {"a coin file that cannot be written", "7\n0\n3\n", true, "Điểm:\t10", "Xu:\t10", "7"},
      {"a damaged coin file", "bảy\n0\n3\n", false, "Điểm:\t0", "Xu:\t0", "–"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.writeAppFile("thongtin/thongtin.txt", c.thongtin);
    h.writeAppFile("thongtin/muatien.txt", "0\n2\n0\n");
    h.writeAppFile("thongtin/setvatpham.txt", "3\n10\n");
    const std::string coinFile = h.appFolder() + "thongtin/thongtin.txt";
    // Mode 0444 keeps the level readable while the write fails. The mode is restored right after
    // finish(), so that the next case can write its own file.
    if (c.readOnly) ::chmod(coinFile.c_str(), 0444);
    finish({true, true, true, true, true});
    ::chmod(coinFile.c_str(), 0644);
    EXPECT_TRUE(h.visible("thongbaoloi"));
    EXPECT_EQ(h.label("thongbaoloi/Text"), kit::kNotCredited);
    EXPECT_FALSE(h.visible("tongket"));
    // With level 7 the play is worth 5 x 2 = 10. In the damaged file the level line is no number,
    // so points and coins show 0 and the level a dash, although five answers were right.
    EXPECT_EQ(h.label("diem"), c.diem);
    EXPECT_EQ(h.label("tien"), c.tien);
    EXPECT_EQ(h.label("tienbonus"), "Xu thưởng:\t0");
    EXPECT_EQ(h.label("cap"), c.cap);
    EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), c.thongtin);
    EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "0\n2\n0\n");
    EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "3\n10\n");
    EXPECT_TRUE(h.logged("Loi: the play was not credited: "));
    // The rest of the screen as after any play.
    EXPECT_EQ(rows().size(), 5u);
    EXPECT_TRUE(h.visible("win"));
    // The right count is cleared even though nothing was credited.
    EXPECT_EQ(Play_G1::sodapandung, 0);
  }
}

TEST_F(ResultsTest, ACreditedPlayShowsTheTotalsAndNoNotice) {
  finish({true, false});
  EXPECT_TRUE(h.visible("tongket"));
  EXPECT_FALSE(h.visible("thongbaoloi"));
}

TEST_F(ResultsTest, TheShareControlSavesTheResultsAndCoversNothingElse) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    finish({true, won, true});
    auto* share = h.find("btShare_click");
    ASSERT_NE(share, nullptr);
    const engine::Vec3 at = share->transform().localPosition();
    const engine::Vec2 size = share->transform().size();
    // The position is the centre of the control and the panel's origin is its middle, so half the
    // size is taken off or added to compare edges with half the panel.
    EXPECT_GE(at.x - size.x / 2, -kit::kPanelWidth / 2);
    EXPECT_LE(at.x + size.x / 2, kit::kPanelWidth / 2);
    EXPECT_LE(at.y + size.y / 2, kit::kPanelHeight / 2);
    EXPECT_EQ(overlappingSiblings(*share), std::vector<std::string>{});
    h.click("btShare_click");
    h.step();
    // The host keeps its list of shared files across both passes, so the second click has to make
    // it two.
    ASSERT_EQ(h.host().sharedFiles().size(), won ? 1u : 2u);
    EXPECT_TRUE(std::filesystem::exists(h.host().sharedFiles().back().path));
  }
}

TEST_F(ResultsTest, FifteenRowsFitTheBoardWithoutOverlapping) {
  finish(std::vector<bool>(15, true));
  const auto board = rows();
  ASSERT_EQ(board.size(), 15u);
  auto* panel = h.find("Board");
  const float half = panel->transform().size().y / 2;
  // Starts far above any row, so that the first row passes the overlap check.
  float previousBottom = 1e9f;
  for (auto* r : board) {
    const float y = r->transform().localPosition().y, hgt = r->transform().size().y;
    // y grows upwards and the rows run from top to bottom, so the top edge of each may not rise
    // above the bottom edge of the one before. The small margin absorbs float rounding.
    EXPECT_LE(y + hgt / 2, previousBottom + 1e-3f);
    EXPECT_GT(y - hgt / 2, -half);
    previousBottom = y - hgt / 2;
    // The rows have to fit through their size and not by being scaled down.
    EXPECT_EQ(r->transform().localScale(), (engine::Vec3{1, 1, 0}));
  }
  // Below the captions and the totals.
  EXPECT_LT(
      board.front()->transform().localPosition().y + board.front()->transform().size().y / 2,
      h.find("tongket")->transform().localPosition().y - h.find("tongket")->transform().size().y / 2 + 1e-3f);
}

TEST_F(ResultsTest, WithNoRoundBehindItTheBoardShowsASampleOfWords) {
  ASSERT_TRUE(h.load("win_CHRR"));
  h.step();
  EXPECT_EQ(rows().size(), 15u);
  // The sample counts as 15 questions with none right, so the verdict is a loss.
  EXPECT_EQ(h.label("dung"), "Câu đúng:\t0/15");
  EXPECT_TRUE(h.visible("lose"));
}

TEST_F(ResultsTest, TheButtonsOpenTheirScenes) {
  for (auto [control, scene] : {std::pair{"Home", "Info"}, {"Menu", "Menu"}, {"PlayAgain", "start_CHRR"}}) {
    SCOPED_TRACE(control);
    // Each control leaves the results scene, so every pass needs a new board.
    finish({true});
    h.click(control);
    h.step();
    EXPECT_EQ(h.currentScene(), scene);
  }
}

TEST_F(ResultsTest, TheScoreLabelsWithoutAScene) {
  h.writeAppFile("thongtin/thongtin.txt", "7\n0\n3\n");
  PlayerController::dapandung = 6;
  auto& ui = kit::canvas(h.engine());
  auto& winLabel = kit::label(h.engine(), &ui, {.name = "diem"});
  auto& winScript = ui.addComponent<Win_GCH>();
  // The label has to be wired before h.step(), where the script writes its text.
  winScript.diem = &winLabel;
  // The text starts as "12" so that the "0" expected below can come only from the script.
  auto& lostLabel = kit::label(h.engine(), &ui, {.name = "diem2", .text = "12"});
  auto& lostScript = ui.addComponent<Lost_G>();
  lostScript.diem = &lostLabel;
  h.step();
  EXPECT_EQ(winLabel.text, "Tong diem12");  // six right contacts at two points each
  // Both totals grow by 6 x 2 = 12: the points from 0 to 12, the coins from 3 to 15.
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "7\n12\n15\n");
  EXPECT_EQ(lostLabel.text, "0");
}

TEST_F(ResultsTest, TheScoreLabelOfARecordThatCannotBeWrittenSaysSo) {
  h.writeAppFile("thongtin/thongtin.txt", "7\n0\n3\n");
  const std::string coinFile = h.appFolder() + "thongtin/thongtin.txt";
  ::chmod(coinFile.c_str(), 0444);
  PlayerController::dapandung = 6;
  auto& ui = kit::canvas(h.engine());
  auto& winLabel = kit::label(h.engine(), &ui, {.name = "diem"});
  ui.addComponent<Win_GCH>().diem = &winLabel;
  h.step();
  ::chmod(coinFile.c_str(), 0644);
  // The notice replaces the whole caption, so no points are shown that were not stored.
  EXPECT_EQ(winLabel.text, kit::kNotCredited);
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "7\n0\n3\n");
}

}  // namespace
