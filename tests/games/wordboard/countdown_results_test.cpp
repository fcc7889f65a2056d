// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown beside the board, the time items it uses, and the results screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "board_fixture.h"
#include "device/sqlite_mapper.h"
#include "games/wordboard/time2.h"
#include "kit/results.h"
#include "storage/file_transaction.h"
#include "words/conn.h"

using namespace wbtest;

namespace {

// Steps until the board is replaced; returns the texts drawn in the board's last frame.
std::vector<std::string> runOutTheClock(SceneHarness& h, int maxFrames) {
  // Switched on before the first step, so that every frame examined below has a kept draw list.
  h.backend().keepDrawLists(true);
  std::vector<std::string> texts;
  // The frame limit keeps a clock that never ends from hanging the test. Callers must check the
  // scene afterwards to know which condition ended the loop.
  for (int i = 0; i < maxFrames && h.currentScene() == scenes::PlayKNTT; ++i) {
    h.step();
    // Cleared on each pass, so what remains is the text of the last frame stepped, the one during
    // which the board was replaced.
    texts.clear();
    for (const auto& item : h.backend().lastDrawList())
      if (item.kind == engine::DrawItem::Kind::Text) texts.push_back(item.text);
  }
  return texts;
}

}  // namespace

TEST(Countdown, StartsAtThreeTimesTheLevelsSecondsForTenPairsAndTicksOnScaledTime) {
  SceneHarness h;
  openBoard(h);
  // 5 seconds x 10 pairs x 3 = 150.
  EXPECT_EQ(h.label("countdownText"), "150");  // level 0: 5 s a question
  // With nothing chosen, the file holds a multiplier of 1 and 0 extra seconds.
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n0\n");
  h.stepSeconds(1.0);
  h.step();  // the label shows the second taken off in the frame before
  EXPECT_EQ(h.label("countdownText"), "149");
  // At scale 0 the five seconds of frames that follow must take nothing off the clock, and
  // counting resumes from 149 afterwards.
  h.engine().setTimeScale(0);  // the pause
  h.stepSeconds(5);
  EXPECT_EQ(h.label("countdownText"), "149");
  h.engine().setTimeScale(1);
  h.stepSeconds(2);
  h.step();
  EXPECT_EQ(h.label("countdownText"), "147");
}

TEST(Countdown, AChosenTimeItemAddsItsSecondsAndIsUsedUp) {
  SceneHarness h;
  h.writeAppFile("thongtin/thongtin.txt", "9\n441\n0\n");  // level 9: 3 s a question
  // Each line is the stock of one time item. Choosing 10 seconds draws on the second line, which
  // goes from 2 to 1 while the others stay as they were.
  h.writeAppFile("thongtin/muatimer.txt", "0\n2\n0\n");
  h.writeAppFile("thongtin/setvatpham.txt", "1\n10\n");
  openBoard(h);
  // The base is 3 seconds x 10 pairs x 3 = 90, and the item's 10 seconds go on top.
  EXPECT_EQ(Time2::Timer, 10 + 90);
  EXPECT_EQ(h.readAppFile("thongtin/muatimer.txt"), "0\n1\n0\n");
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n0\n");
}

TEST(Countdown, TimeUpShowsOnTheLastBoardFrameAndNinePairsAreStillCredited) {
  SceneHarness h;
  h.writeAppFile("thongtin/thongtin.txt", "19\n1000\n7\n");  // level 19: 1 s a question, k = 4
  openBoard(h);
  // Nine of ten pairs leave the board open, so only the clock can end it. Alternating the order
  // covers both ways of picking.
  for (int i = 0; i < 9; ++i) clickPair(h, i, i % 2 ? Order::MeaningFirst : Order::WordFirst);
  // The clock starts at 1 x 10 x 3 = 30 seconds. The limit of 2400 frames is 40 seconds at 60
  // frames a second, which leaves room for it to run out.
  const auto lastTexts = runOutTheClock(h, 60 * 40);
  EXPECT_NE(std::find(lastTexts.begin(), lastTexts.end(), "TimeUp!"), lastTexts.end());
  ASSERT_EQ(h.currentScene(), scenes::KQ);
  h.step();
  EXPECT_EQ(addData::count, 9);
  EXPECT_TRUE(h.visible("lose"));
  EXPECT_TRUE(h.visible("anilose"));
  EXPECT_FALSE(h.visible("win"));
  // Nine pairs at 4 points and 4 coins each give 36 of both. The totals add them to the stored
  // values: 1000 + 36 = 1036 points and 7 + 36 = 43 coins.
  EXPECT_EQ(h.label("diemchoi"), "36");
  EXPECT_EQ(h.label("tienchoi"), "36");
  EXPECT_EQ(h.label("tongdiem"), "1036");
  EXPECT_EQ(h.label("tongtien"), "43");
  EXPECT_EQ(h.label("cap"), "19");
  EXPECT_TRUE(h.logged("9 diem 36 tien 36"));
}

TEST(Results, AChosenMultiplierAddsItsBonusOnTopAndIsUsedUp) {
  SceneHarness h;
  h.writeAppFile("thongtin/muatien.txt", "1\n0\n0\n");
  h.writeAppFile("thongtin/setvatpham.txt", "2\n0\n");
  openBoard(h);
  for (int i = 0; i < wordboard::kPairs; ++i) clickPair(h, i, Order::WordFirst);
  ASSERT_EQ(h.currentScene(), scenes::KQ);
  h.step();
  EXPECT_EQ(h.label("tienchoi"), "10");
  // The multiplier pays on top of the normal coins instead of replacing them: 10 earned, 10 x 2 =
  // 20 as the bonus, 30 in total.
  EXPECT_EQ(h.label("tienbonus"), "20");
  EXPECT_EQ(h.label("tongtien"), "30");
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "0\n0\n0\n");
  // The multiplier returns to 1 once used, so the next play gets no bonus unless another is
  // chosen.
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n0\n");
  EXPECT_EQ(h.saveLine(), "Đã lưu");
}

TEST(Results, NoPairFoundStillShowsTheTotalsAndTheLose) {
  SceneHarness h;
  // The results scene is loaded directly, with no board before it, so the class-wide values it
  // reads are set by hand.
  addData::count = 0;
  addData::diemkn = 0;
  ASSERT_TRUE(h.load(std::string(scenes::KQ)));
  h.step();
  EXPECT_TRUE(h.visible("lose"));
  EXPECT_EQ(h.label("diemchoi"), "0");
  EXPECT_EQ(h.label("tongdiem"), "0");
  EXPECT_EQ(h.label("tongtien"), "0");
  EXPECT_EQ(h.label("cap"), "1");  // the first score update lifts level 0 to 1
  EXPECT_TRUE(h.logged("0 diem 0 tien 0"));
}

TEST(Results, APlayThatCannotBeCreditedLeavesTheRecordAndSaysSo) {
  // Before, the board showed the play's earnings as if they were added, and a record that could
  // not be read stopped the screen's script.
  struct Case {
    const char* name;
    const char* thongtin;
    bool writeFails;
    const char* shownLevel;
  };
  const Case cases[] = {{"a write that fails", "3\n50\n7\n", true, "3"},
                        {"a damaged record", "ba\n50\n7\n", false, "–"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness h;
    h.writeAppFile("thongtin/thongtin.txt", c.thongtin);
    addData::count = 3;
    addData::diemkn = 3;
    // Installed after the record has been written, so the hook can only make the screen's own
    // saving fail.
    if (c.writeFails)
      storage::FileTransaction::setStepHook([](int) { throw std::runtime_error("no space left on device"); });
    ASSERT_TRUE(h.load(std::string(scenes::KQ)));
    h.step();
    // The hook is shared by all transactions, so it is removed before the next case, which needs
    // its writes to work.
    storage::FileTransaction::setStepHook(nullptr);
    h.step();
    // The stored record must be unchanged to the byte, the damaged one included, so that a failed
    // credit never overwrites what the player had.
    EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), c.thongtin);
    EXPECT_TRUE(h.visible("thongbaoloi"));
    EXPECT_EQ(h.label("thongbaoloi/Text"), kit::kNotCredited);
    EXPECT_EQ(h.saveLine(), "");
    EXPECT_EQ(h.label("tienbonus"), "0");
    // A record that was read but could not be written still shows its level. With a damaged one
    // there is no level to show, so a dash stands in.
    EXPECT_EQ(h.label("cap"), c.shownLevel);
  }
}

TEST(Results, TheOutcomeAnimationRestsAfterAFewSecondsSoTheScreenStaysStill) {
  // Ten pairs show the win animation and none shows the lose animation, so both are covered.
  for (const int pairs : {wordboard::kPairs, 0}) {
    SCOPED_TRACE(pairs);
    SceneHarness h;
    addData::count = pairs;
    addData::diemkn = pairs;
    h.backend().keepDrawLists(true);
    ASSERT_TRUE(h.load(std::string(scenes::KQ)));
    h.step();
    const engine::DrawList first = h.backend().lastDrawList();
    h.stepSeconds(0.3);
    EXPECT_NE(h.backend().lastDrawList(), first) << "the outcome animates at first";
    h.stepSeconds(5);
    // Equal draw lists two seconds apart show that nothing on the screen still moves, not just the
    // animation.
    const engine::DrawList rested = h.backend().lastDrawList();
    h.stepSeconds(2);
    EXPECT_EQ(h.backend().lastDrawList(), rested) << "nothing moves once the animation rests";
    const engine::GameObject* anim = h.find(pairs ? "aniwin" : "anilose");
    ASSERT_NE(anim, nullptr);
    // It has to rest at its normal size and upright, not stop partway through a movement.
    EXPECT_EQ(anim->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(anim->transform().localEulerAngles(), (engine::Vec3{0, 0, 0}));
  }
}

TEST(Results, EachControlOpensItsSceneAtOnce) {
  struct Case {
    const char* control;
    std::string_view scene;
  };
  const Case cases[] = {{"ChoiLai", scenes::KNTT}, {"ThoatGame", scenes::Menu}, {"Home", scenes::Info}};
  for (const Case& c : cases) {
    // A fresh harness for each control, because a click leaves the results scene.
    SceneHarness h;
    ASSERT_TRUE(h.load(std::string(scenes::KQ)));
    h.step();
    h.click(c.control);
    h.step();
    EXPECT_EQ(h.currentScene(), c.scene) << c.control;
  }
}

TEST(Results, TheShareControlCoversNothingAndSavesTheScreen) {
  for (const int pairs : {wordboard::kPairs, 0}) {
    SCOPED_TRACE(pairs);
    SceneHarness h;
    addData::count = pairs;
    addData::diemkn = pairs;
    ASSERT_TRUE(h.load(std::string(scenes::KQ)));
    h.step();
    auto* share = h.find("btShare_click");
    ASSERT_NE(share, nullptr);
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // names of the controls that overlap.
    EXPECT_EQ(overlappingSiblings(*share), std::vector<std::string>{});
    h.click("btShare_click");
    h.step();
    ASSERT_EQ(h.host().sharedFiles().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(h.host().sharedFiles()[0].path));
  }
}

TEST(StartScreen, TheStartControlOpensTheBoardThroughTheLoadingPanel) {
  SceneHarness h;
  ASSERT_TRUE(h.load(std::string(scenes::KNTT)));
  h.step();
  EXPECT_FALSE(h.visible("ProgressBar"));
  EXPECT_TRUE(h.visible("ItemChoicePanel"));
  h.click("StartGameKNTT");
  // Checked before any step: the panel must appear with the click itself, while the board scene is
  // still to come.
  EXPECT_TRUE(h.visible("ProgressBar"));
  EXPECT_TRUE(h.stepUntilScene(std::string(scenes::PlayKNTT)));
  h.step();
  EXPECT_EQ(boardButtons(h).size(), 20u);
}

TEST(StartScreen, RefusesWhenTheBuiltInWordsCannotFillABoardAndUsesUpNothing) {
  struct Case {
    const char* what;
    const char* change;  // run on the provisioned word database
    bool starts;
  };
  const Case cases[] = {
      {"ten rows",
       "delete from default_learnword where rowid not in (select rowid from default_learnword limit 10)",
       true},
      {"nine rows",
       "delete from default_learnword where rowid not in (select rowid from default_learnword limit 9)",
       false},
      {"an empty table", "delete from default_learnword", false},
      {"no table", "drop table default_learnword", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneHarness h;
    // Opening the connection first provisions the database, so the change is in place before the
    // start screen looks at the words. A board needs ten rows, which makes ten and nine the two
    // sides of the limit.
    device::SqliteConnection* db = Conn::getConnection("tudien");
    ASSERT_NE(db, nullptr);
    db->execute(c.change);
    // Both items are set to values other than the defaults, so using either one up would show in
    // the file.
    h.writeAppFile("thongtin/setvatpham.txt", "2\n10\n");
    ASSERT_TRUE(h.load(std::string(scenes::KNTT)));
    h.step();
    EXPECT_EQ(h.visible("thongbaotu"), !c.starts) << "the notice shows as the screen opens";
    h.click("StartGameKNTT");
    EXPECT_EQ(h.visible("ProgressBar"), c.starts);
    // Long enough for the board to open when allowed, and for a refused start to show that no
    // scene change follows late.
    h.stepSeconds(3);
    if (c.starts) {
      EXPECT_EQ(h.currentScene(), scenes::PlayKNTT);
      continue;
    }
    EXPECT_EQ(h.currentScene(), scenes::KNTT);
    EXPECT_TRUE(h.visible("thongbaotu"));
    EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "2\n10\n") << "the chosen items stay";
    h.click("thongbaotu/Card/ButtonMenu");
    h.step();
    EXPECT_EQ(h.currentScene(), scenes::Menu);
  }
}

TEST(Countdown, TheLastTenSecondsShowInRed) {
  SceneHarness h;
  openBoard(h);
  const engine::Color calm = h.labelColor("countdownText");
  // Set directly to avoid playing through the whole clock. 11 and 10 are the two sides of the
  // limit: 11 keeps the calm colour and 10 already warns.
  Time2::Timer = 11;
  h.step();
  EXPECT_EQ(h.labelColor("countdownText"), calm);
  Time2::Timer = 10;
  h.step();
  const engine::Color warning = h.labelColor("countdownText");
  // Loose bounds accept any clear red, so the exact shade can change without breaking the test.
  EXPECT_GT(warning.r, 0.8f);
  EXPECT_LT(warning.g, 0.3f);
}

TEST(StartScreen, TheMenusBoardButtonOpensIt) {
  SceneHarness h;
  ASSERT_TRUE(h.load(std::string(scenes::Menu)));
  h.step();
  h.click("BtnTim");
  // Waits for the scene over several frames, since the menu need not open it in the frame of the
  // click.
  EXPECT_TRUE(h.stepUntilScene(std::string(scenes::KNTT)));
}
