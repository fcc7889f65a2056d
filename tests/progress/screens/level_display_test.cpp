// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/kit.h"
#include "progress/tinhdiem.h"
#include "screen_helpers.h"

using fwtest::lines;
using fwtest::shown;

namespace {

// The saved state a screen starts from: the text of info.txt, which holds the last celebrated
// level, and the current level for the first line of thongtin.txt.
struct Start {
  std::string info;  // "" = no info.txt
  int level;
};

// Builds the scene on a record and runs its first frame.
void startScene(SceneHarness& h, const std::string& scene, const Start& s, int coins = 0) {
  // The files must be in place before the scene loads, because the comparison and the badges read
  // them as the screen starts.
  h.writeAppFile("thongtin/thongtin.txt", lines({s.level, 0, coins}));
  if (!s.info.empty()) h.writeAppFile("thongtin/info.txt", s.info);
  ASSERT_TRUE(h.load(scene));
  h.step();
}

// Counts the running celebrations by their active copies. The hidden templates bear the same names
// but are inactive, so they do not add to the count.
std::size_t celebrations(SceneHarness& h) {
  const auto bursts = shown(h, "anilencap").size();
  EXPECT_EQ(shown(h, "textcapdo").size(), bursts) << "the burst and the text come together";
  return bursts;
}

}  // namespace

TEST(LevelCompare, CelebratesOnlyARiseAndRecordsIt) {
  struct Case {
    const char* name;
    Start start;
    std::size_t copies;
    std::string infoAfter;
  };
  // One celebration covers a rise of several levels, and info.txt then holds the new level: 3 to 5
  // gives one copy and "5". A missing info.txt counts as level 0, so level 0 stays quiet and level
  // 1 celebrates. A recorded 7 above level 5 is not lowered.
  const Case cases[] = {
      {"same level", {"3\n", 3}, 0, "3\n"},
      {"two levels up", {"3\n", 5}, 1, "5\n"},
      {"recorded above the level", {"7\n", 5}, 0, "7\n"},
      {"fresh install", {"", 0}, 0, "0\n"},
      {"first level after a fresh install", {"", 1}, 1, "1\n"},
      {"white space around the number", {" 2 \r\n", 3}, 1, "3\n"},
  };
  for (const char* scene : {"Info", "Menu"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(scene) + ": " + c.name);
      SceneHarness h;
      startScene(h, scene, c.start);
      EXPECT_EQ(celebrations(h), c.copies);
      EXPECT_EQ(h.readAppFile("thongtin/info.txt"), c.infoAfter);
      // The count is a signed number, hence the cast of the expected copies; the sound has to play
      // as often as the burst appears.
      EXPECT_EQ(std::ranges::count(h.soundsPlayed(), "sounds/levelup.wav"), static_cast<long>(c.copies));
    }
  }
}

TEST(LevelCompare, CopiesStartAtTheTemplatesAndGoByThemselvesOnceOnly) {
  SceneHarness h;
  startScene(h, "Info", {"3\n", 5});
  for (const char* name : {"anilencap", "textcapdo"}) {
    SCOPED_TRACE(name);
    const auto copies = shown(h, name);
    // A fatal check, because copies[0] is read below and would be out of range on an empty list.
    ASSERT_EQ(copies.size(), 1u);
    // shown() lists active objects only, so the hidden template has to be fetched with findAny.
    auto* tpl = h.findAny(name);
    ASSERT_NE(tpl, nullptr);
    EXPECT_FALSE(tpl->activeSelf());
    EXPECT_EQ(copies[0]->parent(), tpl->parent());
    EXPECT_EQ(copies[0]->transform().localPosition().x, tpl->transform().localPosition().x);
    EXPECT_EQ(copies[0]->transform().localPosition().y, tpl->transform().localPosition().y);
  }
  // The text says what happened; it is not told the level.
  EXPECT_EQ(h.label("LevelUpCanvas/textcapdo"), "Lên cấp!");

  // While the celebration runs, the home screen's buttons still take presses.
  h.click("ActivePanel");
  EXPECT_TRUE(h.visible("panelSetting"));

  // Both copies have to be gone within 2.6 s without any press.
  h.stepSeconds(2.6);
  EXPECT_EQ(celebrations(h), 0u);

  // The next start of a screen has nothing left to celebrate.
  ASSERT_TRUE(h.load("Menu"));
  h.step();
  EXPECT_EQ(celebrations(h), 0u);
  EXPECT_EQ(h.readAppFile("thongtin/info.txt"), "5\n");
}

TEST(LevelCompare, UnreadableCelebratedLevelStopsOnlyTheCelebration) {
  // Four ways to fail: no digits, an empty line, a letter after the digit, and a number too large
  // for a 32-bit int.
  for (const char* info : {"abc\n", "\n", "5x\n", "99999999999\n"}) {
    SCOPED_TRACE(info);
    SceneHarness h;
    startScene(h, "Info", {info, 4}, 12);
    EXPECT_TRUE(h.logged("Error in LevelCompare.start"));
    EXPECT_EQ(celebrations(h), 0u);
    // The unreadable text stays as it was: a failed comparison must not write the level 4 over it.
    EXPECT_EQ(h.readAppFile("thongtin/info.txt"), info);
    // The rest of the screen goes on.
    EXPECT_EQ(h.label("textien"), "12");
    h.click("MenuGame");
    EXPECT_TRUE(h.stepUntilScene("Menu"));
  }
}

TEST(ProgressBadges, ShowCoinsAsTheyAreAndTheLevel) {
  struct Case {
    int level;
    int coins;
    const char* levelText;
    const char* coinText;
  };
  for (const Case& c :
       {Case{5, -4, "Cấp 5", "-4"}, Case{0, 0, "Cấp 0", "0"}, Case{12, 2147483647, "Cấp 12", "2147483647"}}) {
    for (const char* scene : {"Info", "Menu"}) {
      SCOPED_TRACE(scene);
      SceneHarness h;
      // The 99 in info.txt is above each level tested, so no celebration mixes with the badges.
      startScene(h, scene, {"99\n", c.level}, c.coins);
      EXPECT_EQ(h.label("textien"), c.coinText);
      EXPECT_EQ(h.label("textcap"), c.levelText);
    }
  }
}

TEST(ProgressBadges, AnUnreadableRecordShowsADashNotANewPlayersZero) {
  // The two badges fail one by one: a bad line turns its own badge into a dash while the other
  // still shows its number.
  const struct {
    const char* record;
    const char* levelText;
    const char* coinText;
  } cases[] = {
      {"3\n0\n", "Cấp 3", "–"},       // the coins line is missing
      {"x\n0\n12\n", "Cấp –", "12"},  // the level line is damaged
  };
  for (const auto& c : cases) {
    for (const char* scene : {"Info", "Menu"}) {
      SCOPED_TRACE(std::string(scene) + " " + c.record);
      SceneHarness h;
      // Written directly, since startScene builds its record from numbers and cannot make a
      // damaged one.
      h.writeAppFile("thongtin/thongtin.txt", c.record);
      ASSERT_TRUE(h.load(scene));
      h.step();
      EXPECT_TRUE(h.logged("Badges: "));
      EXPECT_EQ(h.label("textcap"), c.levelText);
      EXPECT_EQ(h.label("textien"), c.coinText);
      EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), c.record);  // nothing repaired unasked
    }
  }
}

TEST(TinhDiemObject, LogsTheLevelStepWhenStartingAndEveryFrame) {
  SceneHarness h;
  h.writeAppFile("thongtin/thongtin.txt", lines({7, 0, 0}));
  auto& holder = h.engine().createObject("Economy");
  holder.addComponent<tinhdiem>();
  // Cleared after the component is added, yet the start's lines are still expected below: the
  // start waits for the first frame.
  engine::platformLog().clear();
  h.step(3);
  // The first frame logs twice: once for the start, once for its update.
  EXPECT_EQ(engine::platformLog().lines(),
            (std::vector<std::string>{"a", "2", "a", "2", "a", "2", "a", "2"}));
  h.writeAppFile("thongtin/thongtin.txt", lines({10, 0, 0}));
  h.step();
  // The record is read again in each update, so a changed file shows in the next frame: level 10
  // gives 3.
  EXPECT_EQ(engine::platformLog().lines().back(), "3");
}
