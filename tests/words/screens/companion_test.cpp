// SPDX-License-Identifier: GPL-3.0-or-later
// The companion dictionary screen "aa" on the headless platform with a scripted host.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "scene_harness.h"
#include "words/conn.h"
#include "words/screens/companion_link.h"
#include "words/words_cli.h"

namespace fs = std::filesystem;

namespace {

// Opens the companion screen "aa" with a scripted host, clicks its buttons and checks which
// packages and links the host was asked for, which panel shows and what was logged. The host does
// not have the companion package unless a test allows it, so a launch fails by default and each
// button's fallback can be seen. The word connection is shared by the whole process and is
// therefore dropped around every test. Loading the scene is not enough: the first step after it
// prepares the word database.
class CompanionLink : public ::testing::Test {
 protected:
  void SetUp() override { Conn::reset(); }
  void TearDown() override { Conn::reset(); }
  // A failed ASSERT returns from this helper only, so the calling test carries on after it.
  void open() {
    ASSERT_TRUE(h.load("aa"));
    h.step();
  }
  SceneHarness h;
};

TEST_F(CompanionLink, StoreLinkNamesTheCompanionPackage) {
  // Needed beside the next check, which builds both sides from the same id and would accept an
  // empty one.
  EXPECT_FALSE(companionPackageId().empty());
  EXPECT_EQ(companionStoreUrl(), "market://details?id=" + companionPackageId());
}

TEST_F(CompanionLink, InstalledAppIsLaunchedByBothButtonsWithNoPanelAndNoStorePage) {
  h.host().allowPackage(companionPackageId());
  open();
  for (const char* button : {"checkZuvovOvez", "BtnDict"}) {
    SCOPED_TRACE(button);
    // Launches add up over both buttons, so each round compares with the count before its own
    // click.
    const auto launchesBefore = h.host().launchedPackages().size();
    h.click(button);
    ASSERT_EQ(h.host().launchedPackages().size(), launchesBefore + 1);
    EXPECT_EQ(h.host().launchedPackages().back(), companionPackageId());
    EXPECT_FALSE(h.visible("panelInfo"));
    EXPECT_TRUE(h.host().openedUrls().empty());
  }
}

TEST_F(CompanionLink, WithoutTheAppInitDbOpensTheStorePage) {
  open();
  h.click("checkZuvovOvez");
  // The host records the attempt even though it fails.
  ASSERT_EQ(h.host().launchedPackages().size(), 1u);  // tried first
  EXPECT_EQ(h.host().openedUrls(), (std::vector<std::string>{"market://details?id=" + companionPackageId()}));
  EXPECT_FALSE(h.visible("panelInfo"));
  // The message alone is logged, not the error's type.
  const auto log = engine::platformLog().lines();
  const std::string message = "package " + companionPackageId() + " is not installed";
  // Counts whole lines equal to the message, so a line with the error type in front would not be
  // counted.
  EXPECT_EQ(std::count(log.begin(), log.end(), message), 1);
  EXPECT_FALSE(h.logged("device::HostError: " + message));
}

TEST_F(CompanionLink, WithoutTheAppBtnDictShowsTheOwnWordsPanelAndOpensNothing) {
  open();
  // The panel has to start hidden, or the check after the click would prove nothing.
  EXPECT_FALSE(h.visible("panelInfo"));
  h.click("BtnDict");
  EXPECT_TRUE(h.visible("panelInfo"));
  EXPECT_TRUE(h.host().openedUrls().empty());
  EXPECT_TRUE(
      h.logged("device::HostError: package " + companionPackageId() + " is not installed"));  // the trace
  // On the desktop the panel adds, lists and removes the player's words, and closes again.
  for (const char* control : {"wordInput", "meaningInput", "addButton", "listTitle"})
    EXPECT_TRUE(h.visible(control)) << control;
  h.click("closePanelInfo");
  EXPECT_FALSE(h.visible("panelInfo"));
}

TEST_F(CompanionLink, FirstOpeningProvisionsTheWordDatabase) {
  ASSERT_TRUE(h.load("aa"));
  // Loading alone must not create the database; the files appear with the first step.
  EXPECT_FALSE(h.appFileExists("tudien.db"));
  h.step();
  EXPECT_TRUE(h.appFileExists("tudien.zip"));
  EXPECT_TRUE(h.appFileExists("tudien.db"));
  EXPECT_TRUE(h.logged("PathApp: isExist: False"));
  EXPECT_TRUE(h.logged("DBHelper: zip is copied to: " + h.appFolder() + "tudien.zip"));
}

TEST_F(CompanionLink, ShowsHowManyOwnWordsThePlayerHas) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> words;
    std::string text;
  };
  const Case cases[] = {
      {{}, "Bạn chưa có từ riêng nào."},
      {{{"apple", "quả táo"}}, "Bạn đã có 1 từ riêng."},
      {{{"apple", "quả táo"}, {"pear", "quả lê"}, {"grape", "quả nho"}}, "Bạn đã có 3 từ riêng."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh harness for each case, so words added in one round are not counted in the next. The
    // reset after it makes the add command open a new connection instead of using the last
    // round's.
    SceneHarness k;
    Conn::reset();
    std::ostringstream out, err;
    // The words are added before the screen is loaded, so its first step already finds them.
    for (const auto& [word, meaning] : c.words)
      ASSERT_EQ(runWordsCommand({"add", word, meaning}, out, err), 0) << err.str();
    ASSERT_TRUE(k.load("aa"));
    k.step();
    EXPECT_EQ(k.label("countLabel"), c.text);
  }
}

TEST_F(CompanionLink, WithoutTheWordArchiveTheScreenStillOpens) {
  // The package has its assets folder but no archive in it, so only the word database is
  // unavailable.
  const fs::path emptyPackage = h.dataDir() / "package-without-words";
  fs::create_directories(emptyPackage / "assets");
  h.host().setPackagePath(emptyPackage.string());
  open();
  // A count that cannot be read has a text of its own, distinct from the one for no words.
  EXPECT_EQ(h.label("countLabel"), "Chưa đọc được số từ riêng của bạn.");
  EXPECT_FALSE(h.appFileExists("tudien.db"));
  h.click("BtnDict");
  EXPECT_TRUE(h.visible("panelInfo"));
}

TEST_F(CompanionLink, ReachedFromTheMenuAndLeavesAtOnce) {
  ASSERT_TRUE(h.load("Menu"));
  h.step();
  h.click("ButtonKTSB");
  EXPECT_TRUE(h.stepUntilScene("aa", 2));
  struct Case {
    const char* button;
    const char* scene;
  };
  for (Case c : {Case{"ButtonMenu", "Menu"}, Case{"ButtonHome", "Info"}}) {
    SCOPED_TRACE(c.button);
    // Each button leaves the screen, so it is loaded again for every round.
    open();
    h.click(c.button);
    // Two frames at most, so a longer wait before the scene change would fail.
    EXPECT_TRUE(h.stepUntilScene(c.scene, 2));
  }
}

}  // namespace
