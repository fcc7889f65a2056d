// SPDX-License-Identifier: GPL-3.0-or-later
// The results: whole plays won and lost and what they leave in the record file, the board, the
// settlement made once, and no stake taken for a play that could not happen.

#include <sys/stat.h>

#include <array>

#include "games/meaning/score_board_spdd.h"
#include "kit/palette.h"
#include "kit/results.h"
#include "quiz_fixture.h"

namespace {

class Results : public quiz::QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    words(quiz::userWords(15), quiz::poolWords(40));
  }
  // A whole play from the setup screen: stake typed, count chosen, every question answered.
  void playFromSetup(const char* stake, const char* count, int questions, std::vector<int> wrong = {}) {
    ASSERT_TRUE(h.load("start_spdd"));
    h.step();
    h.type("gameObject", stake);
    h.click(count);
    ASSERT_TRUE(h.stepUntilScene("play_SPDD", 10));
    h.step();
    answerAll(questions, std::move(wrong));
    ASSERT_TRUE(h.stepUntilScene("win_SPDD", 2));
    h.step();
  }
  bool isRed(const std::string& name) { return h.labelColor(name) == kit::palette::wrong; }
  bool isGreen(const std::string& name) { return h.labelColor(name) == kit::palette::right; }
  std::string rowText(int row, const char* cell) { return h.label("row" + std::to_string(row) + "/" + cell); }
};

}  // namespace

TEST_F(Results, AWonPlayAddsTheStake) {
  coins(4, 120, 40);
  playFromSetup("10", "socau_5cau", 5);
  EXPECT_EQ(record(), "4\n120\n50\n");
  EXPECT_TRUE(h.visible("win"));
  EXPECT_TRUE(h.visible("dauwin"));
  EXPECT_FALSE(h.visible("lose"));
  EXPECT_EQ(h.label("dung"), "5");
  EXPECT_EQ(h.label("tien"), "10");
  EXPECT_TRUE(isGreen("tien"));
  EXPECT_EQ(h.label("cap"), "4");
  EXPECT_EQ(h.label("tongdiem"), "120");
  EXPECT_EQ(h.label("tongtien"), "50");
  EXPECT_EQ(h.saveLine(), "Đã lưu");
  for (int i = 1; i <= 5; ++i) {
    const LearnWord& w = Play_G::lw[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(rowText(i, "Tu he thong"), std::to_string(i) + "/ " + w.LEARNWORD_NAME);
    EXPECT_EQ(rowText(i, "Tra loi"), w.LEARNWORD_MEAN);
    EXPECT_EQ(rowText(i, "Nghia tieng viet"), w.LEARNWORD_MEAN);
    EXPECT_TRUE(isGreen("row" + std::to_string(i) + "/Tra loi"));
  }
  EXPECT_EQ(h.soundsPlayed().back(), "sounds/win.wav");
}

TEST_F(Results, ALostPlayTakesTheStakeAndMarksTheWrongAnswers) {
  coins(4, 120, 40);
  playFromSetup("10", "socau_10cau", 10, {3});
  EXPECT_EQ(record(), "4\n120\n30\n");
  EXPECT_TRUE(h.visible("lose"));
  EXPECT_TRUE(h.visible("daulose"));
  EXPECT_FALSE(h.visible("win"));
  EXPECT_EQ(h.label("dung"), "9");
  EXPECT_EQ(h.label("tien"), "-10");
  EXPECT_TRUE(isRed("tien"));
  EXPECT_EQ(h.label("tongtien"), "30");
  EXPECT_TRUE(isRed("row4/Tra loi"));
  EXPECT_NE(rowText(4, "Tra loi"), rowText(4, "Nghia tieng viet"));
  EXPECT_TRUE(isGreen("row5/Tra loi"));
  EXPECT_EQ(h.soundsPlayed().back(), "sounds/lose.wav");
}

TEST_F(Results, TimeOutLosesAndListsTheUnaskedWords) {
  coins(1, 0, 40);
  ASSERT_TRUE(h.load("start_spdd"));
  h.step();
  h.type("gameObject", "10");
  h.click("socau_5cau");
  ASSERT_TRUE(h.stepUntilScene("play_SPDD", 10));
  h.step();
  answerAll(3);
  ASSERT_TRUE(h.stepUntilScene("win_SPDD", 60 * 60));
  h.step();
  EXPECT_EQ(record(), "1\n0\n30\n");
  EXPECT_EQ(h.label("dung"), "3");
  // The user words' stored WORD_NAME is empty here: the unasked rows read nothing, in red.
  EXPECT_EQ(rowText(4, "Tra loi"), "");
  EXPECT_TRUE(isRed("row5/Tra loi"));
  EXPECT_TRUE(isGreen("row3/Tra loi"));
  // The last answer given is marked: it opened nothing but the results.
  auto band = [&](int row) {
    return h.find("row" + std::to_string(row))->getComponent<engine::Image>()->color;
  };
  EXPECT_EQ(band(3), kit::palette::gold);
  EXPECT_NE(band(2), kit::palette::gold);
  EXPECT_NE(band(4), kit::palette::gold);
}

TEST_F(Results, FifteenRowsFitOnTheBoard) {
  coins(1, 0, 40);
  playFromSetup("5", "socau_15cau", 15);
  const engine::GameObject* board = h.findAny("Board");
  const float bottom = -board->transform().size().y / 2;
  for (int i = 1; i <= 15; ++i) {
    const auto* row = h.find("row" + std::to_string(i));
    ASSERT_NE(row, nullptr) << i;
    const float rowBottom = row->transform().localPosition().y - row->transform().size().y / 2;
    EXPECT_GT(rowBottom, bottom) << i;
  }
  EXPECT_EQ(record(), "1\n0\n45\n");
}

TEST_F(Results, EachPlayIsSettledOnce) {
  coins(2, 10, 40);
  playFromSetup("10", "socau_5cau", 5, {0});
  EXPECT_EQ(record(), "2\n10\n30\n");
  // The results screen built again for the same play changes nothing.
  ASSERT_TRUE(h.load("win_SPDD"));
  h.step();
  EXPECT_EQ(record(), "2\n10\n30\n");
  EXPECT_EQ(h.label("tien"), "-10");
}

TEST_F(Results, ARecordFileThatCannotBeWrittenKeepsItsCoinsAndTheBoardSaysSo) {
  const struct {
    const char* what;
    const char* before;
    bool readOnly;
  } cases[] = {
      {"a file that refuses the write", "4\n120\n40\n", true},
      {"a damaged total score", "4\nx\n40\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    h.writeAppFile("thongtin/thongtin.txt", c.before);
    const std::string file = h.appFolder() + "/thongtin/thongtin.txt";
    Start_G::socauhoi = 5;
    Start_G::sotien = 10;
    ASSERT_TRUE(h.load("play_SPDD"));
    h.step();
    if (c.readOnly) ::chmod(file.c_str(), 0444);
    answerAll(5);
    ASSERT_TRUE(h.stepUntilScene("win_SPDD", 2));
    h.step();
    EXPECT_EQ(record(), c.before);
    EXPECT_FALSE(h.appFileExists("thongtin/giaodich.txt"));
    EXPECT_TRUE(h.visible("thongbaoloi"));
    EXPECT_EQ(h.label("thongbaoloi/Text"), kit::kNotCredited);
    EXPECT_FALSE(h.visible("tongket"));
    EXPECT_EQ(h.saveLine(), "");
    EXPECT_TRUE(h.visible("win"));
    EXPECT_EQ(h.label("tien"), "10");
    EXPECT_EQ(h.label("tongtien"), "40");
    EXPECT_EQ(h.label("tongdiem"), c.readOnly ? "120" : "–");
    // Once the file can be written again, the same results screen does not settle the play.
    ::chmod(file.c_str(), 0644);
    ASSERT_TRUE(h.load("win_SPDD"));
    h.step();
    EXPECT_EQ(record(), c.before);
  }
}

TEST_F(Results, ABoardRowWithoutItsLabelsSettlesThePlayAsLost) {
  coins(2, 10, 40);
  Start_G::socauhoi = 5;
  Start_G::sotien = 10;
  ASSERT_TRUE(h.load("play_SPDD"));
  h.step();
  answerAll(5);  // all right, but the board cannot be built
  ASSERT_TRUE(h.stepUntilScene("win_SPDD", 2));
  // The scene is built; its scripts start on the next frame.
  h.findAny("row/Tra loi")->setName("something else");
  h.step();
  EXPECT_EQ(record(), "2\n10\n30\n");
  EXPECT_TRUE(h.visible("lose"));
  EXPECT_EQ(h.label("dung"), "Đúng: 5");
  EXPECT_EQ(h.label("tien"), "Tiền: -10");
  EXPECT_EQ(h.label("tongtien"), "");
}

TEST_F(Results, NoPlayNoStake) {
  // The round opened over a database without words: it ends at once and nothing is taken.
  words({}, {});
  coins(2, 10, 40);
  Start_G::socauhoi = 10;
  Start_G::sotien = 10;
  ASSERT_TRUE(h.load("play_SPDD"));
  h.step();
  ASSERT_TRUE(h.stepUntilScene("win_SPDD", 2));
  h.step();
  EXPECT_EQ(Play_G::socauhoi, 0);
  EXPECT_EQ(record(), "2\n10\n40\n");
  EXPECT_FALSE(h.visible("win"));
  EXPECT_FALSE(h.visible("lose"));
  EXPECT_EQ(h.label("thongbao"), "Chưa có đủ từ để chơi, lượt này không tính xu.");
  EXPECT_EQ(h.label("tongtien"), "40");
  EXPECT_EQ(h.find("row1"), nullptr);
}

TEST_F(Results, TheResultsScreenOpenedWithoutAPlayTakesNothing) {
  coins(2, 10, 40);
  ASSERT_TRUE(h.load("win_SPDD"));
  h.step();
  EXPECT_EQ(record(), "2\n10\n40\n");
}

TEST_F(Results, TheShareControlStandsClearOfEverythingOnTheScreen) {
  coins(2, 10, 40);
  ASSERT_TRUE(h.load("win_SPDD"));
  h.step();
  const engine::GameObject* share = h.find("btShare_click");
  ASSERT_NE(share, nullptr);
  EXPECT_TRUE(h.visible("btShare_click"));
  const auto* control = share->getComponent<engine::Button>();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->boundMethods(), (std::vector<std::string>{"btShare_click"}));
  // Against everything else on the canvas, the outcome lines that show later included.
  auto box = [](const engine::GameObject& o) {
    const auto p = o.transform().localPosition();
    const auto s = o.transform().size();
    return std::array<float, 4>{p.x - s.x / 2, p.x + s.x / 2, p.y - s.y / 2, p.y + s.y / 2};
  };
  const auto a = box(*share);
  for (const auto& child : share->parent()->children()) {
    // The learning record's notice is a panel over the whole screen, shown once when it has news.
    if (child.get() == share || child->name() == "Background" || child->name() == "thongbaohoctap") continue;
    const auto b = box(*child);
    const bool apart = a[1] <= b[0] || b[1] <= a[0] || a[3] <= b[2] || b[3] <= a[2];
    EXPECT_TRUE(apart) << child->name();
  }
}

TEST_F(Results, TheWaysOutLoadAtOnce) {
  const struct {
    const char* button;
    const char* scene;
  } ways[] = {{"PlayAgain", "start_spdd"}, {"Menu", "Menu"}, {"Home", "Info"}};
  for (const auto& w : ways) {
    coins(2, 10, 40);
    ASSERT_TRUE(h.load("win_SPDD"));
    h.step();
    h.click(w.button);
    h.step();
    EXPECT_EQ(h.currentScene(), w.scene);
  }
}
