// SPDX-License-Identifier: GPL-3.0-or-later
// Whole plays from the start screen: a round won by tapping flowers, with a coin multiplier, and a
// round that runs out of time with a +10 s bonus. Both check the record files afterwards.

#include "games/spelling/count_down_timer.h"
#include "games/spelling/score_board.h"
#include "kit/palette.h"
#include "spelling_fixture.h"

namespace {

const std::vector<fwtest::UserRow> kFiveWords = {
    {"cat", "con mèo"}, {"dog", "con chó"}, {"sun", "mặt trời"}, {"pen", "cây bút"}, {"box", "cái hộp"}};

}  // namespace

TEST_F(SpellingTest, ARoundWonByTappingFlowersCreditsPointsCoinsAndTheMultiplier) {
  useWords(kFiveWords);
  h.writeAppFile("thongtin/muatien.txt", "1\n0\n0\n");
  h.writeAppFile("thongtin/setvatpham.txt", "1\n0\n");
  ASSERT_TRUE(h.load("vhtt"));
  h.step();
  h.click("chontienx2");
  h.step();
  EXPECT_TRUE(h.visible("tienx2"));
  h.click("btn5");
  ASSERT_TRUE(h.stepUntilScene("vhtt-play"));
  EXPECT_EQ(vhht_start::chonsoluong, 5);
  h.step();
  EXPECT_EQ(h.label("tudachoi"), "0/5");

  for (int i = 0; i < 5; ++i) {
    const std::string word = currentWord().LEARNWORD_NAME;
    EXPECT_EQ(h.label("hienthisokytu"), std::to_string(word.size()));
    spell(word);
    if (h.currentScene() != "vhtt-play") break;
    if (i < 4) {
      EXPECT_EQ(h.label("tudachoi"), std::to_string(i + 1) + "/5");
    }
  }
  ASSERT_TRUE(h.stepUntilScene("vhtt-end", 2));
  h.step();

  EXPECT_TRUE(h.visible("win"));
  EXPECT_TRUE(h.visible("dauwin"));
  EXPECT_FALSE(h.visible("lose"));
  auto* board = h.find("ScoreBoard");
  ASSERT_NE(board, nullptr);
  int rows = 0;
  for (auto& child : board->children()) {
    if (!child->activeSelf()) continue;  // the row template
    ++rows;
    EXPECT_EQ(engine::labelColorOf(*child->child("Tra loi")).value(), kit::palette::right);
  }
  EXPECT_EQ(rows, 5);
  // Level 0 to 1 (k = 1): 5 points, 5 coins and the x2 bonus of 2 x 5.
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "1\n5\n15\n");
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "0\n0\n0\n");
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n0\n");
  EXPECT_EQ(h.label("txtSoTu"), "Từ đúng:\t5/5");
  EXPECT_EQ(h.label("txtDiem"), "Điểm:\t5");
  EXPECT_EQ(h.label("txtTien"), "Xu:\t5");
  EXPECT_EQ(h.label("txtTienBonus"), "Xu thưởng: +10");
  EXPECT_EQ(h.label("txtTongTien"), "15");
  EXPECT_EQ(h.label("txtLevel"), "1");

  h.click("playAgain");
  h.step();
  EXPECT_EQ(h.currentScene(), "vhtt");
}

TEST_F(SpellingTest, ARoundThatRunsOutOfTimeUsesTheTenSecondBonus) {
  useWords(kFiveWords);
  h.writeAppFile("thongtin/muatimer.txt", "0\n1\n0\n");
  h.writeAppFile("thongtin/setvatpham.txt", "1\n0\n");
  ASSERT_TRUE(h.load("vhtt"));
  h.step();
  h.click("chontimer10");
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n10\n");
  h.click("btn5");
  ASSERT_TRUE(h.stepUntilScene("vhtt-play"));
  h.step();
  auto* timer = h.find("CountDownTimer")->getComponent<CountDownTimer>();
  EXPECT_FLOAT_EQ(timer->thoigianthem, 10);
  // Level 0: 5 s a word, twice, for 5 words, and the bonus: 60 s (one frame has gone).
  EXPECT_NEAR(timer->thoigian, 60 - 1.0 / 60, 1e-3);
  EXPECT_EQ(h.readAppFile("thongtin/muatimer.txt"), "0\n0\n0\n");
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n0\n");

  // One letter of the first word, then nothing more.
  const std::string first = currentWord().LEARNWORD_NAME;
  ASSERT_TRUE(tap(first.substr(0, 1)));
  while (timer->thoigian >= 1.0f / 60) {
    h.step();
    ASSERT_EQ(h.currentScene(), "vhtt-play");
  }
  EXPECT_EQ(h.label("cntdowntimer"), "0");
  ASSERT_TRUE(h.stepUntilScene("vhtt-end", 3));
  h.step();
  EXPECT_TRUE(h.visible("lose"));
  EXPECT_TRUE(h.visible("daulose"));
  EXPECT_FALSE(h.visible("win"));
  for (auto& child : h.find("ScoreBoard")->children()) {
    if (!child->activeSelf()) continue;
    EXPECT_EQ(engine::labelOf(*child->child("Tra loi")).value_or("?"), "");
    EXPECT_EQ(engine::labelColorOf(*child->child("Tra loi")).value(), kit::palette::wrong);
  }
  // No right answer: no points, no coins; the level rule still makes the fresh record level 1.
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "1\n0\n0\n");
  EXPECT_EQ(h.label("txtSoTu"), "Từ đúng:\t0/5");
}

TEST_F(SpellingTest, WithNoWordTheStartScreenSaysSoAndDoesNotStart) {
  useWords({});
  h.writeAppFile("thongtin/setvatpham.txt", "1\n10\n");
  ASSERT_TRUE(h.load("vhtt"));
  h.step();
  h.click("btn10");
  h.step(30);
  EXPECT_EQ(h.currentScene(), "vhtt");
  EXPECT_TRUE(h.visible("panelkhongcotu"));
  EXPECT_FALSE(h.visible("ProgressBar"));
  h.click("tatthongbao");
  h.step();
  EXPECT_FALSE(h.visible("panelkhongcotu"));
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n10\n");
}

TEST_F(SpellingTest, TheStartScreenRunsAtTimeScaleOneAndNoChoicePlaysFive) {
  useWords(fwtest::userRows(8, "w"));
  h.engine().setTimeScale(0);
  ASSERT_TRUE(h.load("vhtt"));
  h.step();
  EXPECT_EQ(h.engine().timeScale(), 1.0f);
  h.click("loadNextLevel");
  ASSERT_TRUE(h.stepUntilScene("vhtt-play"));
  h.step();
  EXPECT_EQ(vhht_start::chonsoluong, 0);
  EXPECT_EQ(TextManager::danhsach.size(), 5u);
}
