// The setup screen: the stake check, the refusal panels, the check for words and the Enter key.

#include "quiz_fixture.h"

namespace {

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
    if (h.visible("ProgressBar")) return "load";
    for (const char* p : {"modalPanel", "modalPanel_tongtien", "modalPanel_thieutu"})
      if (h.visible(p)) return p;
    return "";
  }
};

}  // namespace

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

TEST_F(StartScreen, EnterClosesAPanelThenConfirmsWithTheLastCount) {
  open(25);
  h.click("socau_10cau");  // no stake yet
  EXPECT_EQ(outcome(), "modalPanel");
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
