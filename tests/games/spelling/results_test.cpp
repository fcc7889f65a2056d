// SPDX-License-Identifier: GPL-3.0-or-later
// The results board on its own: rows from the round's list, 15 of which fit the screen.

#include "engine/save_state.h"
#include "games/spelling/score_board.h"
#include "kit/palette.h"
#include "kit/save_line.h"
#include "kit/text_fit.h"
#include "spelling_fixture.h"
#include "storage/file_transaction.h"

// Builds the round's list by hand in TextManager::danhsach and loads vhtt-end directly, so the
// results scene judges a round that no play scene ran. An entry is right when WORD_NAME equals
// LEARNWORD_NAME, and an empty WORD_NAME stands for a word not reached. The list and the record
// files must be in place before load(), because the first step() already fills the board, credits
// the play and uses up the picked item. The tests then compare labels, row geometry and file
// contents; those that load the scene several times set the list again before each load.
TEST_F(SpellingTest, FifteenRowsFitTheBoardAndAnUnreachedWordIsAnEmptyRedAnswer) {
  for (int i = 0; i < 15; ++i) {
    LearnWord w;
    w.LEARNWORD_NAME = "word" + std::to_string(i);
    w.LEARNWORD_MEAN = "nghĩa " + std::to_string(i);
    // Fourteen answers are right and the last is empty, as when the clock stops a round early.
    // That single miss is enough for the scene to show "lose" with 14/15.
    w.WORD_NAME = i < 14 ? w.LEARNWORD_NAME : "";
    TextManager::danhsach.push_back(w);
  }
  ASSERT_TRUE(h.load("vhtt-end"));
  h.step();
  auto* board = h.find("ScoreBoard");
  ASSERT_NE(board, nullptr);
  std::vector<engine::GameObject*> rows;
  // The board also holds an inactive row template, which must not be counted. The children's order
  // is the order of the words, so rows[0] is word0 and rows[14] is word14.
  for (auto& c : board->children())
    if (c->activeSelf()) rows.push_back(c.get());
  ASSERT_EQ(rows.size(), 15u);
  const float screenBottom = -engine::kWorldUnitsHigh / 2;
  // Positions are in world units and sizes in panel units, 192 to one. The 75 panel units added
  // here are about 0.39 world units.
  const float buttonsTop = h.find("playAgain")->transform().position().y + 75.0f / 192;
  const float boardTop = h.find("Header0")->transform().position().y;
  // Starting from the header makes the overlap check below ask for a full row height between the
  // header's position and the first row's centre.
  float previousY = boardTop;
  for (auto* r : rows) {
    const float y = r->transform().position().y;
    const float halfHeight = r->transform().size().y / 2 / 192;  // panel units to world units
    EXPECT_LT(y + halfHeight, boardTop);
    EXPECT_GT(y - halfHeight, buttonsTop);
    EXPECT_GT(y - halfHeight, screenBottom);
    // Rows of equal height just touch when their centres are one height apart: for a row of 56
    // panel units that is 56 / 192, about 0.292 world units. The 1e-3 absorbs float rounding.
    EXPECT_LE(y, previousY - halfHeight * 2 + 1e-3);  // no overlap with the row above
    EXPECT_GE(r->transform().size().y, 56);
    previousY = y;
  }
  EXPECT_EQ(engine::labelOf(*rows[0]->child("Tu he thong")).value(), "1/ word0");
  EXPECT_EQ(engine::labelColorOf(*rows[0]->child("Tra loi")).value(), kit::palette::right);
  EXPECT_EQ(engine::labelOf(*rows[14]->child("Tu he thong")).value(), "15/ word14");
  EXPECT_EQ(engine::labelOf(*rows[14]->child("Tra loi")).value(), "");
  EXPECT_EQ(engine::labelColorOf(*rows[14]->child("Tra loi")).value(), kit::palette::wrong);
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

// An empty list is how the scene knows that no round was played. It must then leave the picked x2
// and its count alone, and must not show "win" although zero right answers out of zero words would
// match.
TEST_F(SpellingTest, ResultsWithoutAPlayCreditNothingAndKeepTheItems) {
  h.writeAppFile("thongtin/setvatpham.txt", "2\n0\n");
  h.writeAppFile("thongtin/muatien.txt", "1\n0\n0\n");
  ASSERT_TRUE(h.load("vhtt-end"));
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "2\n0\n");
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "1\n0\n0\n");
  EXPECT_FALSE(h.visible("win"));
}

// The same word listed twice counts as two answers, so this play earns 2 points.
TEST_F(SpellingTest, APlayIsCreditedOnceWhateverTheFramesThatFollow) {
  h.writeAppFile("thongtin/thongtin.txt", "3\n50\n7\n");
  h.writeAppFile("thongtin/muatien.txt", "1\n0\n0\n");
  h.writeAppFile("thongtin/setvatpham.txt", "2\n0\n");
  LearnWord w;
  w.LEARNWORD_NAME = w.WORD_NAME = "cat";
  TextManager::danhsach = {w, w};
  ASSERT_TRUE(h.load("vhtt-end"));
  // Two seconds of frames give a repeated credit the chance to show: a second one would take the
  // points from 52 to 54.
  h.step(120);
  // Level 3 (k = 1): 2 points, 2 coins and the x2 bonus of 2 x 2.
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "3\n52\n13\n");
  // The x2 was the last of its kind, so its count goes from 1 to 0. The coins come to 7 + 2 + 4 =
  // 13.
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "0\n0\n0\n");
  EXPECT_EQ(h.label("txtDiem"), "Điểm:\t2");
  EXPECT_EQ(h.label("txtTien"), "Xu:\t2");
  EXPECT_EQ(h.label("txtTienBonus"), "Xu thưởng: +4");
  EXPECT_EQ(h.label("txtTongTien"), "13");
  EXPECT_FALSE(h.visible("thongbaoloi"));
  EXPECT_EQ(h.saveLine(), "Đã lưu");
}

// With the ledger deferred, writing the file is not enough for the save line to say so: it waits
// for copied() to report on the latest save. No item is picked here, so one right word adds just 1
// point and 1 coin.
TEST_F(SpellingTest, InABrowserPageTheCreditIsShownSavedOnlyOnceThePageHasCopiedIt) {
  engine::saveLedger().setDeferred(true);
  h.writeAppFile("thongtin/thongtin.txt", "3\n50\n7\n");
  LearnWord w;
  w.LEARNWORD_NAME = w.WORD_NAME = "cat";
  TextManager::danhsach = {w};
  ASSERT_TRUE(h.load("vhtt-end"));
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "3\n51\n8\n");  // written, not yet copied
  EXPECT_EQ(h.saveLine(), "Đang lưu…");
  // Frames passing without a report must not turn the line into a success.
  h.step(30);
  EXPECT_EQ(h.saveLine(), "Đang lưu…");
  // The false reports a failed copy of the latest save.
  engine::saveLedger().copied(engine::saveLedger().last(), false);
  h.step();
  EXPECT_EQ(h.saveLine(), kit::kSaveFailed);
  // A failure is not final: a later success for the same save replaces the failure message.
  engine::saveLedger().copied(engine::saveLedger().last(), true);
  h.step();
  EXPECT_EQ(h.saveLine(), "Đã lưu");
}

// The record and the item files change together or not at all, so a player never loses the
// multiplier to a credit that did not happen. The two cases fail at different moments: one while
// writing, after the gain is worked out, the other while reading the record.
TEST_F(SpellingTest, APlayThatCannotBeCreditedChangesNoRecordAndSaysSo) {
  struct Case {
    const char* name;
    const char* thongtin;
    bool writeFails;
    const char* shownPoints;  // what the play earned, shown beside the message
    const char* shownLevel;   // as the record holds it
  };
  const Case cases[] = {
      {"a write that fails", "3\n50\n7\n", true, "Điểm:\t2", "3"},
      {"a damaged record", "ba\n50\n7\n", false, "Điểm:\t0", "–"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files and list are set anew in each pass, so the second case does not depend on what the
    // first left behind.
    h.writeAppFile("thongtin/thongtin.txt", c.thongtin);
    h.writeAppFile("thongtin/muatien.txt", "1\n0\n0\n");
    h.writeAppFile("thongtin/setvatpham.txt", "2\n0\n");
    LearnWord w;
    w.LEARNWORD_NAME = w.WORD_NAME = "cat";
    TextManager::danhsach = {w, w};
    // The hook makes a step of the file transaction throw, which stands in for a full disk. It is
    // static and would reach later saves as well, so it is taken off again below.
    if (c.writeFails)
      storage::FileTransaction::setStepHook([](int) { throw std::runtime_error("no space left on device"); });
    ASSERT_TRUE(h.load("vhtt-end"));
    h.step();
    storage::FileTransaction::setStepHook(nullptr);
    // Writing works again during these frames, so unchanged files also prove that the scene does
    // not retry the credit by itself.
    h.step(60);
    EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), c.thongtin);
    EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "1\n0\n0\n");  // the multiplier stays
    EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "2\n0\n");
    EXPECT_TRUE(h.visible("thongbaoloi"));
    // The failed write still shows the 2 points earned. With "ba" in place of a level there is
    // nothing to work the points out from, so 0 is shown.
    EXPECT_EQ(h.label("txtDiem"), c.shownPoints);
    EXPECT_EQ(h.label("txtTienBonus"), "Xu thưởng: +0");
    // The count of right words comes from the list alone, so it is complete in both cases.
    EXPECT_EQ(h.label("txtSoTu"), "Từ đúng:\t2/2");
    EXPECT_EQ(h.label("txtLevel"), c.shownLevel);
    EXPECT_TRUE(h.visible("win"));
    EXPECT_FALSE(h.visible("tongket"));  // the notice takes the totals' place
    EXPECT_EQ(h.saveLine(), "");         // nothing was saved, nor is being
  }
}

// Won and lost rounds are both drawn, since the two show different objects around the control.
TEST_F(SpellingTest, TheShareControlSitsClearOfEverythingElseAndSavesTheResults) {
  h.backend().keepDrawLists(true);
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    LearnWord w;
    w.LEARNWORD_NAME = "cat";
    w.LEARNWORD_MEAN = "con mèo";
    w.WORD_NAME = won ? "cat" : "act";
    TextManager::danhsach = {w};
    ASSERT_TRUE(h.load("vhtt-end"));
    h.step(2);
    // This is a reference to the backend's list, and the iterators below point into it, so nothing
    // steps the engine until the checks are done.
    const engine::DrawList& drawn = h.backend().lastDrawList();
    auto icon = std::find_if(drawn.begin(), drawn.end(),
                             [](const engine::DrawItem& d) { return d.sprite == "images/icon_share.svg"; });
    ASSERT_NE(icon, drawn.end());
    // The round button sprite may be drawn more than once, so the one wanted is the one whose box
    // contains the icon's centre.
    auto control = std::find_if(drawn.begin(), drawn.end(), [&](const engine::DrawItem& d) {
      return d.sprite == "images/button_round.svg" && std::abs(d.cx - icon->cx) * 2 < d.w &&
             std::abs(d.cy - icon->cy) * 2 < d.h;
    });
    ASSERT_NE(control, drawn.end());
    for (const engine::DrawItem& d : drawn) {
      if (&d == &*icon || &d == &*control) continue;
      if (d.w >= engine::kScreenWidth && d.h >= engine::kScreenHeight) continue;  // the background
      // Two boxes are apart when their centres differ by at least half the sum of their sizes on
      // one axis. Widths of 100 and 60 with centres 80 apart give 160 >= 160: touching edges are
      // accepted.
      const bool apart = std::abs(d.cx - control->cx) * 2 >= d.w + control->w ||
                         std::abs(d.cy - control->cy) * 2 >= d.h + control->h;
      EXPECT_TRUE(apart) << (d.sprite.empty() ? d.text : d.sprite) << " overlaps the share control";
    }
  }
  // The scene still loaded is the lost round from the last pass.
  h.click("btShare_click");
  h.step();
  ASSERT_EQ(h.host().sharedFiles().size(), 1u);
  EXPECT_EQ(h.host().sharedFiles()[0].mimeType, "image/png");
  EXPECT_TRUE(h.visible("shareToast"));
}

TEST_F(SpellingTest, LongWordsAndMeaningsStayInsideTheirCells) {
  const std::string longMeaning =
      "sự quốc tế hóa, làm cho một sản phẩm dùng được ở nhiều nước khác nhau trên thế giới";
  LearnWord shortWord, longWord;
  shortWord.LEARNWORD_NAME = shortWord.WORD_NAME = "cat";
  shortWord.LEARNWORD_MEAN = "con mèo";
  longWord.LEARNWORD_NAME = longWord.WORD_NAME = "internationalization";
  longWord.LEARNWORD_MEAN = longMeaning;
  // Two rows leave the board roomy and 15 fill it, so the cells are checked at both ends.
  for (const int count : {2, 15}) {
    SCOPED_TRACE(std::to_string(count) + " rows");
    // The long word goes last, which makes rows.front() a short row to compare with rows.back().
    TextManager::danhsach.assign(static_cast<std::size_t>(count - 1), shortWord);
    TextManager::danhsach.push_back(longWord);
    ASSERT_TRUE(h.load("vhtt-end"));
    h.step();
    std::vector<engine::GameObject*> rows;
    for (auto& c : h.find("ScoreBoard")->children())
      if (c->activeSelf()) rows.push_back(c.get());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(count));
    for (auto* r : {rows.front(), rows.back()}) {
      for (const char* name : {"Tu he thong", "Tra loi", "Nghia tieng viet"}) {
        auto* cell = r->child(name)->getComponent<engine::Text>();
        const auto box = cell->transform().size();
        EXPECT_LE(box.y, r->transform().size().y) << name;
        // Passing the cell's own font size for both limits leaves no smaller size to fall back on,
        // so this asks whether the text fits exactly as it is shown.
        EXPECT_TRUE(kit::fitText(cell->text, box, cell->fontSize, cell->fontSize).fits)
            << name << ": " << cell->text;
        EXPECT_GE(cell->fontSize, 22) << name;
      }
    }
    // The short words keep the board's size; the long word gets smaller, still whole.
    EXPECT_EQ(rows.front()->child("Tra loi")->getComponent<engine::Text>()->fontSize, 37);
    EXPECT_EQ(engine::labelOf(*rows.back()->child("Tra loi")).value(), "internationalization");
    EXPECT_EQ(engine::labelColorOf(*rows.back()->child("Tra loi")).value(), kit::palette::right);
    const std::string meaning = engine::labelOf(*rows.back()->child("Nghia tieng viet")).value();
    // A meaning may be cut short and end in an ellipsis, while the word itself, checked above,
    // must stay whole.
    EXPECT_TRUE(meaning == longMeaning || meaning.ends_with("…")) << meaning;
  }
}
