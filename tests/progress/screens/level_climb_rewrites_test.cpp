// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "progress/record_files.h"
#include "progress/record_fixture.h"
#include "progress/tinhdiem.h"
#include "storage/thao_tac_file.h"

// The level steps of a score update are interim rewrites: not flushed, still atomic.
namespace {
using LevelClimbRewrites = fwtest::RecordTest;
}

// Scopes must count rather than switch: closing the inner one may not end the state while the
// outer one lives. A plain flag cleared by the destructor would fail the check after the inner
// block.
TEST_F(LevelClimbRewrites, ScopeNestsAndEndsWithAnException) {
  EXPECT_FALSE(storage::InterimRewrites::active());
  {
    const storage::InterimRewrites outer;
    {
      const storage::InterimRewrites inner;
      EXPECT_TRUE(storage::InterimRewrites::active());
    }
    EXPECT_TRUE(storage::InterimRewrites::active());
  }
  EXPECT_FALSE(storage::InterimRewrites::active());

  // Unwinding destroys the scope object before the catch body runs, so the state has already ended
  // when it is read afterwards.
  try {
    const storage::InterimRewrites interim;
    throw std::runtime_error("the update broke off");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(storage::InterimRewrites::active());
  // A damaged record makes the climb throw from inside its scope; the next update is flushed.
  put("thongtin.txt", "1\n0\nx\n");
  EXPECT_THROW(tinhdiem::themdiem(50), RecordParseError);
  EXPECT_FALSE(storage::InterimRewrites::active());
}

TEST_F(LevelClimbRewrites, ClimbEndsOnTheFinalRecordAndLeavesNothingBehind) {
  struct Case {
    int level, score, coins, gain;
    std::string after;
  };
  // A gain of 500 from level 1 ends at level 10, whose threshold is 500, because level 9 holds
  // only 441. The last row sits on its threshold, 96 at level 4, and so does not rise.
  const Case cases[] = {
      {1, 0, 7, 500, lines({10, 500, 7})},
      {1, 20, 0, 2, lines({2, 22, 0})},
      {1, 0, 42, INT_MAX, lines({20724, INT_MAX, 42})},
      {4, 96, 3, 0, lines({4, 96, 3})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    putRecord(c.level, c.score, c.coins);
    tinhdiem::themdiem(c.gain);
    EXPECT_EQ(get("thongtin.txt"), c.after);
    // Every replaced file went with its replacement: no temporary file is left.
    EXPECT_EQ(fwtest::entries(appFolder() / "thongtin"), std::vector<std::string>{"thongtin.txt"});
  }
}

TEST_F(LevelClimbRewrites, KillDuringAnInterimRewriteKeepsTheOldRecord) {
  GTEST_FLAG_SET(death_test_style, "fast");
  putRecord(3, 60, 9);
  // The statement runs in a child process that shares the disk with the test, so whatever it
  // leaves in the folder is what the parent reads next. _Exit runs no destructors: neither the
  // writer nor the scope gets to finish.
  EXPECT_EXIT(
      {
        const storage::InterimRewrites interim;
        ThaoTacFile f;
        f.setPathFile((appFolder() / "thongtin").string() + "/");
        f.setFileName("thongtin.txt");
        f.openFile();
        f.write("4");
        std::_Exit(3);  // killed between two lines
      },
      testing::ExitedWithCode(3), "");
  EXPECT_EQ(get("thongtin.txt"), lines({3, 60, 9}));
  tinhdiem::themdiem(40);
  // 60 + 40 = 100 is past the 96 of level 4 and within the 125 of level 5. The broken rewrite does
  // not hinder this update.
  EXPECT_EQ(get("thongtin.txt"), lines({5, 100, 9}));
}

TEST_F(LevelClimbRewrites, InterimRewriteCreatesAMissingFileAndFailsOnAFolder) {
  const std::string folder = (appFolder() / "thongtin").string() + "/";
  std::filesystem::create_directories(folder);
  const storage::InterimRewrites interim;
  ThaoTacFile created;
  created.setPathFile(folder);
  created.setFileName("new.txt");
  created.openFile();
  created.write("1");
  created.close();
  EXPECT_EQ(get("new.txt"), "1\n");

  // A folder takes the name while the writer is open: the commit fails and leaves the folder.
  for (const bool fileAtOpen : {false, true}) {
    SCOPED_TRACE(fileAtOpen ? "a file when opened" : "nothing when opened");
    // The first round leaves held.txt as a folder with a file in it, so a recursive removal is
    // needed before the second.
    std::filesystem::remove_all(appFolder() / "thongtin/held.txt");
    if (fileAtOpen) put("held.txt", "old\n");
    ThaoTacFile blocked;
    blocked.setPathFile(folder);
    blocked.setFileName("held.txt");
    blocked.openFile();
    blocked.write("2");
    // The plain file must go first, or no folder could be made under its name. In the first round
    // there is nothing to remove, which is not an error.
    std::filesystem::remove(appFolder() / "thongtin/held.txt");
    fwtest::writeAll(appFolder() / "thongtin/held.txt/inner", "x");
    EXPECT_THROW(blocked.close(), std::runtime_error);
    // The exact listing also proves that the failed commit left no temporary file beside the two
    // names.
    EXPECT_EQ(fwtest::entries(appFolder() / "thongtin"), (std::vector<std::string>{"held.txt", "new.txt"}));
    EXPECT_EQ(fwtest::readAll(appFolder() / "thongtin/held.txt/inner"), "x");
  }
}
