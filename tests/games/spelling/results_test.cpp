// The results board on its own: rows from the round's list, 15 of which fit the screen.

#include "games/spelling/score_board.h"
#include "spelling_fixture.h"

TEST_F(SpellingTest, FifteenRowsFitTheBoardAndAnUnreachedWordIsAnEmptyRedAnswer) {
  for (int i = 0; i < 15; ++i) {
    LearnWord w;
    w.LEARNWORD_NAME = "word" + std::to_string(i);
    w.LEARNWORD_MEAN = "nghĩa " + std::to_string(i);
    w.WORD_NAME = i < 14 ? w.LEARNWORD_NAME : "";
    TextManager::danhsach.push_back(w);
  }
  ASSERT_TRUE(h.load("vhtt-end"));
  h.step();
  auto* board = h.find("ScoreBoard");
  ASSERT_NE(board, nullptr);
  std::vector<engine::GameObject*> rows;
  for (auto& c : board->children())
    if (c->activeSelf()) rows.push_back(c.get());
  ASSERT_EQ(rows.size(), 15u);
  const float screenBottom = -engine::kWorldUnitsHigh / 2;
  const float buttonsTop = h.find("playAgain")->transform().position().y + 75.0f / 192;
  const float boardTop = h.find("Header0")->transform().position().y;
  float previousY = boardTop;
  for (auto* r : rows) {
    const float y = r->transform().position().y;
    const float halfHeight = r->transform().size().y / 2 / 192;  // panel units to world units
    EXPECT_LT(y + halfHeight, boardTop);
    EXPECT_GT(y - halfHeight, buttonsTop);
    EXPECT_GT(y - halfHeight, screenBottom);
    EXPECT_LE(y, previousY - halfHeight * 2 + 1e-3);  // no overlap with the row above
    EXPECT_GE(r->transform().size().y, 56);
    previousY = y;
  }
  EXPECT_EQ(engine::labelOf(*rows[0]->child("Tu he thong")).value(), "1/ word0");
  EXPECT_EQ(engine::labelColorOf(*rows[0]->child("Tra loi")).value(), ScoreBoard::kRight);
  EXPECT_EQ(engine::labelOf(*rows[14]->child("Tu he thong")).value(), "15/ word14");
  EXPECT_EQ(engine::labelOf(*rows[14]->child("Tra loi")).value(), "");
  EXPECT_EQ(engine::labelColorOf(*rows[14]->child("Tra loi")).value(), ScoreBoard::kWrong);
  EXPECT_EQ(engine::labelOf(*rows[3]->child("Nghia tieng viet")).value(), "nghĩa 3");
  EXPECT_TRUE(h.visible("lose"));
  EXPECT_EQ(h.label("txtSoTu"), "Từ đúng:\t14/15");
}

TEST_F(SpellingTest, NoRightAnswerCreditsNothingYetUsesTheMultiplierUp) {
  h.writeAppFile("thongtin/thongtin.txt", "3\n50\n7\n");
  h.writeAppFile("thongtin/muatien.txt", "0\n2\n0\n");
  h.writeAppFile("thongtin/setvatpham.txt", "3\n0\n");
  LearnWord w;
  w.LEARNWORD_NAME = "cat";
  w.WORD_NAME = "act";
  TextManager::danhsach = {w};
  ASSERT_TRUE(h.load("vhtt-end"));
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "0\n1\n0\n");
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n0\n");
  EXPECT_EQ(h.label("txtTongDiem"), "50");
  EXPECT_EQ(h.label("txtTongTien"), "7");
  EXPECT_EQ(h.label("txtTienBonus"), "Xu thưởng: +0");
}

TEST_F(SpellingTest, ResultsWithoutAPlayCreditNothingAndKeepTheItems) {
  h.writeAppFile("thongtin/setvatpham.txt", "2\n0\n");
  h.writeAppFile("thongtin/muatien.txt", "1\n0\n0\n");
  ASSERT_TRUE(h.load("vhtt-end"));
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "2\n0\n");
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "1\n0\n0\n");
  EXPECT_FALSE(h.visible("win"));
}
