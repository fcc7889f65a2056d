// SPDX-License-Identifier: GPL-3.0-or-later
// The setup screen: the stake check, the refusal panels, the check for words and the Enter key.

#include "learning/word_source.h"
#include "progress/coin_texts.h"
#include "quiz_fixture.h"

namespace {

// Drives the setup screen from a typed stake and a chosen count to one of its outcomes: the play
// loading, a refusal panel, or a line beside the input. open() writes the coins owned, loads the
// scene and runs one frame; the tests then type, click and ask outcome() what shows. Start_G
// carries the chosen count and stake over to Play_G.
class StartScreen : public quiz::QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    words(quiz::userWords(20), quiz::poolWords(20));
  }
  void open(int coinsOwned) {
    coins(2, 30, coinsOwned);
    ASSERT_TRUE(h.load("start_spdd"));
    h.step();
  }
  // Which panel shows, or "load" when the play is loading, or "" for nothing.
  std::string outcome() {
    // Loading is looked for first, then the panels in this order; with two panels open only the
    // earlier name is returned. An empty result does not rule out the line beside the input, which
    // is checked through "lydo".
    if (h.visible("ProgressBar")) return "load";
    for (const char* p : {"modalPanel", "modalPanel_tongtien", "modalPanel_thieutu", "modalPanel_hoso"})
      if (h.visible(p)) return p;
    return "";
  }
};

}  // namespace

// The stake is kept in Start_G::sotien even when it is refused, as 30 and -5 show. An empty input
// opens a panel, while zero and plain letters open none and leave 0. Eleven nines are cut to nine
// digits, 999999999, and are then refused as more than the 25 coins owned.
TEST_F(StartScreen, StakeIsCheckedAgainstTheCoinsOwned) {
  const struct {
    const char* stake;
    int owned;
    const char* count;
    std::string outcome;
    int sotien;
  } cases[] = {
      {"10", 25, "socau_5cau", "load", 10},
      {"25", 25, "socau_10cau", "load", 25},  // all the coins owned
      {"30", 25, "socau_5cau", "modalPanel_tongtien", 30},
      {"-5", 25, "socau_15cau", "modalPanel_tongtien", -5},
      {"", 25, "socau_5cau", "modalPanel", 0},
      {"0", 25, "socau_10cau", "", 0},
      {"abc", 25, "socau_5cau", "", 0},
      {"\xEF\xBC\x91\xEF\xBC\x90", 25, "socau_5cau", "load", 10},           // full-width digits "１０"
      {"99999999999", 25, "socau_5cau", "modalPanel_tongtien", 999999999},  // the input keeps 9 digits
      {" 7 ", 25, "socau_5cau", "load", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stake \"") + c.stake + "\" " + c.count);
    open(c.owned);
    h.type("gameObject", c.stake);
    h.click(c.count);
    EXPECT_EQ(outcome(), c.outcome);
    EXPECT_EQ(Start_G::sotien, c.sotien);
    h.step(3);
  }
}

TEST_F(StartScreen, AStakeThatStartsNothingSaysWhyBesideTheInput) {
  const std::string earn = std::string(" ") + progress::kHowToEarnCoins;
  const struct {
    const char* stake;
    int owned;
    std::string why;
  } cases[] = {
      {"0", 25, Start_G::kStakeZero},
      {"0", 0, Start_G::kStakeZero + earn},  // a player with no coins is told how to earn some
      {"abc", 25, Start_G::kStakeNotANumber},
      {"10.5", 25, Start_G::kStakeNotANumber},
      {"1e3", 25, Start_G::kStakeNotANumber},
      {"1e3", 0, Start_G::kStakeNotANumber + earn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stake \"") + c.stake + "\" owning " + std::to_string(c.owned));
    open(c.owned);
    EXPECT_FALSE(h.visible("lydo"));
    h.type("gameObject", c.stake);
    h.click("socau_5cau");
    h.step();
    EXPECT_EQ(outcome(), "");  // no play, no panel
    ASSERT_TRUE(h.visible("lydo"));
    EXPECT_EQ(h.label("lydo"), c.why);
    h.type("gameObject", "5");  // the line speaks of the text it was said for
    h.step();
    EXPECT_FALSE(h.visible("lydo"));
  }
}

TEST_F(StartScreen, TypedFullWidthDigitsAreDigits) {
  open(25);
  // The text goes in as typed characters: both wide digits become ASCII digits and the letter is
  // dropped, leaving "12".
  h.engine().queueText(
      "\xEF\xBC\x91\xEF\xBC\x92"
      "a");  // "１２a"
  h.step();
  EXPECT_EQ(h.findAny("gameObject")->getComponentInChildren<engine::InputField>()->text(), "12");
}

TEST_F(StartScreen, ADamagedRecordSaysSoAndLeadsToTheCheck) {
  for (const char* damaged : {"2\n30\n", "2\n30\nmuoi\n"}) {
    SCOPED_TRACE(damaged);
    ASSERT_TRUE(h.load("start_spdd"));
    // Written after the load but before the first frame, so the record is already damaged when the
    // screen's scripts start.
    h.writeAppFile("thongtin/thongtin.txt", damaged);
    h.step();
    h.type("gameObject", "10");
    h.click("socau_5cau");
    EXPECT_TRUE(h.visible("modalPanel_hoso"));
    EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), damaged);  // nothing repaired unasked
    h.click("XacNhanBnt_hoso");
    EXPECT_EQ(outcome(), "");
  }
  // The last damaged record is still on disk, so another count brings the panel back with its
  // button to the check.
  h.click("socau_10cau");
  h.click("moKiemTraMay");
  EXPECT_TRUE(h.stepUntilScene("KTSB", 10));
}

TEST_F(StartScreen, AnAcceptedStakeLoadsThePlayWithTheChosenCount) {
  open(25);
  h.type("gameObject", "10");
  h.click("socau_15cau");
  ASSERT_TRUE(h.stepUntilScene("play_SPDD", 10));
  h.step();
  EXPECT_EQ(Start_G::socauhoi, 15);
  EXPECT_EQ(Start_G::sotien, 10);
  EXPECT_EQ(Play_G::socauhoi, 15);
  EXPECT_EQ(Play_G::sotien, 10);
  EXPECT_EQ(record(), "2\n30\n25\n");  // the stake is only compared, not taken
}

TEST_F(StartScreen, EachConfirmButtonClosesEveryPanel) {
  open(25);
  for (const char* confirm : {"XacNhanBnt", "XacNhanBnt_checktien"}) {
    h.findAny("modalPanel")->setActive(true);
    h.findAny("modalPanel_tongtien")->setActive(true);
    h.click(confirm);
    EXPECT_FALSE(h.visible("modalPanel")) << confirm;
    EXPECT_FALSE(h.visible("modalPanel_tongtien")) << confirm;
  }
}

TEST_F(StartScreen, WithoutWordsAPanelSaysSoAndNothingStarts) {
  const struct {
    const char* what;
    std::vector<fwtest::UserRow> users;
    std::vector<fwtest::BuiltInRow> builtIn;
  } cases[] = {
      {"an empty database", {}, {}},
      {"user words but no wrong meanings", quiz::userWords(5), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With five user words and no built-in ones the right meanings exist, but there are no notes
    // to fill the wrong buttons, so the play is refused like one with an empty database.
    words(c.users, c.builtIn);
    coins(2, 30, 25);
    ASSERT_TRUE(h.load("start_spdd"));
    h.step();
    h.type("gameObject", "10");
    h.click("socau_5cau");
    EXPECT_EQ(outcome(), "modalPanel_thieutu");
    h.step(5);
    EXPECT_EQ(h.currentScene(), "start_spdd");
    EXPECT_EQ(record(), "2\n30\n25\n");
    h.click("XacNhanBnt_thieutu");
    EXPECT_EQ(outcome(), "");
  }
}

// A topic without enough words: the panel names it, nothing starts and no stake is taken; back
// on "Ngẫu nhiên" with too few words the panel says again what it says of the words.
TEST_F(StartScreen, TooFewWordsInTheChosenSourceNamesIt) {
  const std::string kBuiltIn =
      "Chưa có đủ từ để chơi. Hãy thêm từ ở mục \"Từ của tôi\" trong menu rồi thử lại.";
  learning::chosenSource() = {learning::WordSource::Kind::Topic, "no such topic"};
  open(25);
  h.type("gameObject", "10");
  h.click("socau_5cau");
  EXPECT_EQ(outcome(), "modalPanel_thieutu");
  // A prefix test: rfind from position 0 can match only at the start, so the rest of the message
  // is free to change.
  EXPECT_EQ(h.label("modalPanel_thieutu/Card/Message").rfind("Chủ đề này chưa có đủ từ", 0), 0u);
  h.step(5);
  EXPECT_EQ(h.currentScene(), "start_spdd");
  EXPECT_EQ(record(), "2\n30\n25\n");
  h.click("XacNhanBnt_thieutu");

  // The chosen source outlives the screen, so the default is put back here for this step and for
  // the tests that follow.
  learning::chosenSource() = {};
  // The database is emptied while the screen is open and the stake 10 is still typed in, so the
  // refusal shows that words are checked at the click.
  words({}, {});
  h.click("socau_5cau");
  EXPECT_EQ(outcome(), "modalPanel_thieutu");
  EXPECT_EQ(h.label("modalPanel_thieutu/Card/Message"), kBuiltIn);
}

TEST_F(StartScreen, EnterClosesAPanelThenConfirmsWithTheLastCount) {
  open(25);
  // The stake panel refuses this click, but the count of 10 is remembered for Enter.
  h.click("socau_10cau");  // no stake yet
  EXPECT_EQ(outcome(), "modalPanel");
  // With a panel open Enter only closes it; the second Enter, after a stake is typed, starts the
  // play.
  h.key("return");
  h.step();
  EXPECT_EQ(outcome(), "");
  EXPECT_EQ(h.label("phimtat"), "Enter: chơi 10 câu");
  h.type("gameObject", "5");
  h.key("return");
  h.step();
  EXPECT_EQ(outcome(), "load");
  ASSERT_TRUE(h.stepUntilScene("play_SPDD", 10));
  h.step();
  EXPECT_EQ(Play_G::socauhoi, 10);
  EXPECT_EQ(Play_G::sotien, 5);
}

TEST_F(StartScreen, TheMenuOpensTheSetupThroughTheLoadingPanel) {
  open(25);
  ASSERT_TRUE(h.load("Menu"));
  h.step();
  h.click("BtnBai");
  EXPECT_TRUE(h.stepUntilScene("start_spdd", 10));
}

TEST_F(StartScreen, WithNoCoinItSaysHowToEarnSomeAndLeadsToTheOtherGames) {
  open(5);
  EXPECT_FALSE(h.visible("hetxu"));

  // The panel depends on the coins found when the screen opens: with 5 it stays hidden, with 0 it
  // shows.
  open(0);
  ASSERT_TRUE(h.visible("hetxu"));
  EXPECT_NE(h.label("hetxu/Card/Message").find(progress::kHowToEarnCoins), std::string::npos)
      << h.label("hetxu/Card/Message");
  h.click("hetxu/Card/ButtonMenu");
  EXPECT_TRUE(h.stepUntilScene("Menu"));
}
