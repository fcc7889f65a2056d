// SPDX-License-Identifier: GPL-3.0-or-later
// Readying the app data folder at start: the chosen folder, an honest refusal when it cannot be
// used, one process per folder, and the clean-up after a kill.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/startup.h"
#include "progress/purchase.h"
#include "progress/record_files.h"
#include "storage/app_folder_fixture.h"
#include "storage/app_folder_lock.h"
#include "storage/file_transaction.h"
#include "storage/interim_cleanup.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class Startup : public fwtest::AppFolderTest {};

// A pid that no process has: far above the kernel's largest.
constexpr long kGonePid = 99999999;

}  // namespace

TEST_F(Startup, ChosenFolderWinsOverTheCandidatesAndIsCreated) {
  const fs::path chosen = root_ / "chosen" / "deeper";
  host_->setChosenStorageRoot(chosen.string());
  host_->setDirectory("/sdcard", true);
  host_->setDirectory("/mnt/sdcard", true);
  storage::AppFolderLock lock;
  EXPECT_EQ(app::prepareDataFolder(lock, 0ms), "");
  EXPECT_EQ(PathApp::getPathSDCard(), chosen.string() + "/");
  EXPECT_TRUE(fs::is_directory(chosen / ".zuvovovez"));
  EXPECT_TRUE(lock.held());
  EXPECT_TRUE(engine::platformLog().contains("Chosen data folder = " + chosen.string()));
}

TEST_F(Startup, FolderThatCannotBeUsedStopsTheStartBeforeAnythingIsWritten) {
  std::ofstream(root_ / "plain-file") << "x";
  struct Case {
    const char* name;
    std::function<void()> setUp;
    const char* says;
  };
  const Case cases[] = {
      {"chosen folder below a file",
       [&] { host_->setChosenStorageRoot((root_ / "plain-file" / "data").string()); },
       "Không tạo được thư mục dữ liệu "},
      // No candidate and no persistent-data folder: the last resort would be "../".
      {"nothing found", [&] { host_->setPersistentDataPath(""); },
       "Không tìm được thư mục dữ liệu nào dùng được"},
      {"app data folder name taken by a file", [&] { std::ofstream(root_ / ".zuvovovez") << "x"; },
       "Không tạo được thư mục dữ liệu "},
  };
  const fs::path cwd = fs::current_path();
  const auto outsideBefore = fwtest::entries(cwd.parent_path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathApp::reset();
    fs::remove(root_ / ".zuvovovez");
    host_->setChosenStorageRoot("");
    host_->setPersistentDataPath(root_.string());
    c.setUp();
    storage::AppFolderLock lock;
    const std::string problem = app::prepareDataFolder(lock, 0ms);
    EXPECT_EQ(problem.rfind(c.says, 0), 0u) << problem;
    EXPECT_FALSE(lock.held());
  }
  EXPECT_EQ(fwtest::entries(cwd.parent_path()), outsideBefore);  // nothing went to "../"
  EXPECT_FALSE(fs::exists(cwd.parent_path() / ".zuvovovez"));
}

namespace {
// In a child process: the start on a folder that takes no bytes (a file size limit of 0 stands
// for a full or read-only card, which root would otherwise write all the same).
[[noreturn]] void startOnAFolderThatTakesNoBytes() {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit none{};
  ::setrlimit(RLIMIT_FSIZE, &none);
  storage::AppFolderLock lock;
  const std::string problem = app::prepareDataFolder(lock, 0ms);
  const bool told =
      problem.rfind("Thư mục dữ liệu ", 0) == 0 && problem.find(" không ghi được: ") != std::string::npos;
  ::_exit(told ? 0 : 1);
}
}  // namespace

TEST_F(Startup, FolderThatCannotBeWrittenStopsTheStart) {
  EXPECT_EXIT(startOnAFolderThatTakesNoBytes(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(fwtest::entries(appFolder()), std::vector<std::string>{});  // the probe went again
}

TEST_F(Startup, SecondProcessOnTheFolderIsToldTheGameIsOpen) {
  storage::AppFolderLock first;
  ASSERT_EQ(app::prepareDataFolder(first, 0ms), "");
  // A second lock on the same folder stands for a second process (flock locks belong to the
  // open file, not to the process).
  storage::AppFolderLock second;
  const std::string folder = PathApp::getPathFolder();
  EXPECT_EQ(app::prepareDataFolder(second, 0ms), storage::AppFolderLock::alreadyOpenMessage(folder));
  EXPECT_NE(storage::AppFolderLock::alreadyOpenMessage(folder).find("Trò chơi đang mở"), std::string::npos);
  first.release();
  EXPECT_EQ(app::prepareDataFolder(second, 0ms), "");
}

TEST_F(Startup, WordsCommandWaitsBrieflyForTheFolder) {
  storage::AppFolderLock game;
  ASSERT_EQ(app::prepareDataFolder(game, 0ms), "");
  const std::string folder = PathApp::getPathFolder();

  storage::AppFolderLock words;
  int naps = 0;
  // The game lets go while the command waits: it gets the folder.
  EXPECT_TRUE(words.acquire(folder, 1000ms, [&](std::chrono::milliseconds) {
    if (++naps == 3) game.release();
  }));
  EXPECT_EQ(naps, 3);
  // The game keeps it: the command gives up after its wait.
  naps = 0;
  storage::AppFolderLock third;
  EXPECT_FALSE(third.acquire(folder, 500ms, [&](std::chrono::milliseconds step) {
    ++naps;
    EXPECT_EQ(step, 50ms);
  }));
  EXPECT_EQ(naps, 10);
}

TEST_F(Startup, LeftoversOfAKilledProcessAreCleanedAndItsChangeUndone) {
  const fs::path records = appFolder() / "thongtin";
  fs::create_directories(records);
  fs::create_directories(appFolder() / "log");
  const std::string gone = std::to_string(kGonePid);
  const std::string mine = std::to_string(::getpid());
  for (const std::string& name : {".thongtin.txt." + gone + "-0.tmp", ".muatien.txt." + gone + "-17.tmp"})
    std::ofstream(records / name) << "1\n";
  std::ofstream(appFolder() / (".tudien.db." + gone + "-0.tmp")) << "x";
  std::ofstream(appFolder() / "log" / (".laycsdl.txt." + gone + "-0.tmp")) << "x";
  // Kept: a running process's, and names that only look alike.
  for (const std::string& name :
       {".thongtin.txt." + mine + "-0.tmp", ".notes." + gone + ".tmp", std::string("thongtin.txt.1-0.tmp")})
    std::ofstream(records / name) << "1\n";
  // A purchase killed after its first file: the item counted, the coins not yet taken.
  std::ofstream(records / "thongtin.txt") << "0\n0\n10\n";
  std::ofstream(records / "muatimer.txt") << "0\n0\n0\n";
  EXPECT_EXIT(
      {
        storage::FileTransaction::setStepHook([](int s) {
          if (s == 2) ::_exit(0);
        });
        progress::buy(progress::Good::Time5);
        ::_exit(3);
      },
      ::testing::ExitedWithCode(0), "");
  ASSERT_EQ(fwtest::readAll(records / "muatimer.txt"), "1\n0\n0\n");

  storage::AppFolderLock lock;
  ASSERT_EQ(app::prepareDataFolder(lock, 0ms), "");
  const auto left = fwtest::entries(records);
  EXPECT_EQ(left, (std::vector<std::string>{".notes." + gone + ".tmp", ".thongtin.txt." + mine + "-0.tmp",
                                            "muatimer.txt", "thongtin.txt", "thongtin.txt.1-0.tmp"}));
  EXPECT_EQ(fwtest::readAll(records / "muatimer.txt"), "0\n0\n0\n");
  EXPECT_EQ(fwtest::readAll(records / "thongtin.txt"), "0\n0\n10\n");
  EXPECT_TRUE(engine::platformLog().contains("Undid a change that was cut off: muatimer.txt, thongtin.txt"));
  EXPECT_FALSE(fs::exists(appFolder() / (".tudien.db." + gone + "-0.tmp")));
  EXPECT_FALSE(fs::exists(appFolder() / "log" / (".laycsdl.txt." + gone + "-0.tmp")));
  EXPECT_TRUE(engine::platformLog().contains("Removed 4 leftover temporary files"));
}
