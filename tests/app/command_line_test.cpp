// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's answers to command lines that cannot be carried out: a clear message and a
// failing status, never a quiet success.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "storage/app_folder_lock.h"

namespace fs = std::filesystem;
// Starts the packaged program as a child process and checks its exit status and what it printed.
// runProgram does the work for each test: it builds the arguments and environment, sends both
// output streams to files in the fixture's temporary folder, waits, and reads them back into a
// GameRun. runGame is the same with --headless put first, so tests about the display call
// runProgram directly. The expected statuses are 2 for a wrong command line, 1 for a run that
// could not go ahead and 0 for success.
extern char** environ;

namespace {

struct GameRun {
  // Stays -1 when the program could not be started or was ended by a signal, which no expected
  // status equals.
  int status = -1;
  std::string out, err;
};

std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the program with `arguments`, in an environment without the variables named in `unset`.
GameRun runProgram(const std::vector<std::string>& arguments, const fs::path& dir,
                   const std::vector<std::string>& unset = {},
                   const std::string& program = std::string(FERNWICK_PACKAGE_DIR) + "/fernwick") {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // These pointers lead into the strings of argv, so argv must be complete before they are taken
  // and must outlive the spawn. The null pointer marks the end of the list.
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool drop = false;
    // The "=" makes the whole name count, and position 0 anchors it: "DISPLAY" drops DISPLAY=:0
    // but leaves WAYLAND_DISPLAY=... alone.
    for (const std::string& name : unset) drop = drop || entry.rfind(name + "=", 0) == 0;
    if (!drop) env.push_back(*e);
  }
  env.push_back(nullptr);
  // Files, unlike pipes, cannot fill up and block the child while the test sits in waitpid.
  // O_TRUNC keeps the output of an earlier run in the same test out of this one.
  const fs::path outFile = dir / "stdout.txt", errFile = dir / "stderr.txt";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  GameRun r;
  // posix_spawn takes the path as it stands, without a PATH search, and returns an error number
  // instead of setting errno; 0 means the child was started.
  if (posix_spawn(&pid, args[0], &fa, nullptr, args.data(), env.data()) == 0) {
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  posix_spawn_file_actions_destroy(&fa);
  r.out = readAll(outFile);
  r.err = readAll(errFile);
  return r;
}

GameRun runGame(const std::vector<std::string>& options, const fs::path& dir) {
  std::vector<std::string> arguments = {"--headless"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return runProgram(arguments, dir);
}

struct CommandLine : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    std::random_device rd;
    // The random number keeps tests running at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("fernwick-cli-" + std::to_string(rd()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(CommandLine, MistakesAreRefusedWithStatus2) {
  const std::string data = (dir / "data").string();
  struct Case {
    std::vector<std::string> options;
    const char* says;
  };
  const Case cases[] = {
      {{"--data-dir", data, "--input", dir.string(), "--frames", "1"}, "cannot read the input script"},
      {{"--data-dir", data, "--input", (dir / "missing.txt").string()}, "no such file"},
      {{"--data-dir", data, "--scene", ""}, "--scene needs a scene name"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      // The option's name is no folder: nothing named "--headless" is made, no game starts.
      {{"--data-dir", "--headless", "--frames", "1"},
       "--data-dir needs a value, not the option \"--headless\""},
      {{"--frames", "1", "nosuchcommand"}, "there is no command \"nosuchcommand\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const GameRun r = runGame(c.options, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(data));  // refused before the data folder was touched
  // A relative path: the child inherits the working folder of the test, so a folder made by
  // mistake would appear here.
  EXPECT_FALSE(fs::exists("--headless"));
}

TEST_F(CommandLine, WithoutItsFilesTheGameSaysSoAndExitsWith1) {
  // The program alone, away from its pictures and word archive.
  fs::create_directories(dir / "bin");
  fs::copy_file(std::string(FERNWICK_PACKAGE_DIR) + "/fernwick", dir / "bin" / "fernwick");
  const std::string data = (dir / "data").string();
  // "--seed=1" merely fills the place of --headless, so the second round asks for a windowed game.
  // The missing files must be reported in both.
  for (const char* mode : {"--headless", "--seed=1"}) {
    SCOPED_TRACE(mode);
    const GameRun r =
        runProgram({mode, "--data-dir", data, "--frames", "1"}, dir, {}, (dir / "bin" / "fernwick").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the game's files are missing"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(CommandLine, VersionIsPrintedWithoutTouchingAnything) {
  const GameRun r = runProgram({"--version"}, dir, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(r.status, 0);
  // rfind from position 0 tests for a prefix. The line break belongs to it, so a longer version
  // number that merely begins the same way does not pass.
  EXPECT_EQ(r.out.rfind("fernwick " FERNWICK_VERSION "\n", 0), 0u) << r.out;
}

TEST_F(CommandLine, WithoutADisplayTheGameSaysSoAndExitsWith1UnlessHeadless) {
  const std::string data = (dir / "data").string();
  const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  const GameRun windowed = runProgram({"--data-dir", data, "--frames", "3"}, dir, noDisplay);
  EXPECT_EQ(windowed.status, 1);
  EXPECT_NE(windowed.err.find("no display"), std::string::npos) << windowed.err;
  EXPECT_NE(windowed.err.find("--headless"), std::string::npos) << windowed.err;
  // The same environment with --headless succeeds, which shows that the missing display alone
  // stopped the run above.
  EXPECT_EQ(runProgram({"--headless", "--data-dir", data, "--frames", "3"}, dir, noDisplay).status, 0);
  // The commands need no display.
  const GameRun listed = runProgram({"--data-dir", data, "words", "list"}, dir, noDisplay);
  EXPECT_EQ(listed.status, 0) << listed.err;
}

TEST_F(CommandLine, DataFolderThatCannotBeMadeStopsWithStatus1) {
  std::ofstream(dir / "file") << "x";
  for (const std::vector<std::string>& tail :
       {std::vector<std::string>{"--frames", "1"},
        std::vector<std::string>{"words", "add", "apple", "quả táo"}}) {
    SCOPED_TRACE(tail[0]);
    // The parent of this path is a regular file, so creating the folder fails whatever the user's
    // rights are; a test based on permissions would not hold for root.
    std::vector<std::string> options = {"--data-dir", (dir / "file" / "data").string()};
    options.insert(options.end(), tail.begin(), tail.end());
    const GameRun r = runGame(options, dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Không tạo được thư mục dữ liệu"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Đã thêm"), std::string::npos) << r.err;
  }
}

TEST_F(CommandLine, SecondGameOnTheSameDataFolderExitsWithStatus1) {
  const fs::path data = dir / "data";
  // This run creates the data folder, in which the lock is then taken.
  ASSERT_EQ(runGame({"--data-dir", data.string(), "--frames", "1"}, dir).status, 0);
  storage::AppFolderLock running;  // stands for a game that is open on the folder
  ASSERT_TRUE(running.tryAcquire((data / ".zuvovovez").string()));
  const GameRun r = runGame({"--data-dir", data.string(), "--frames", "1"}, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Trò chơi đang mở với thư mục dữ liệu " + (data / ".zuvovovez").string()),
            std::string::npos)
      << r.err;
  running.release();
  // Succeeding after the release ties the refusal above to the lock and not to something the first
  // run left behind.
  EXPECT_EQ(runGame({"--data-dir", data.string(), "--frames", "1"}, dir).status, 0);
}
