// SPDX-License-Identifier: GPL-3.0-or-later
// `fernwick speak`: the game's voice into a WAV file, and clear refusals of what it cannot do.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Speak : ::testing::Test {
  fs::path dir;
  std::string err;
  void SetUp() override {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("fernwick-speak-" + std::to_string(rd()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the program with these arguments (each quoted as one), returns its exit status.
  int run(const std::vector<std::string>& args) {
    std::string command =
        std::string(FERNWICK_PACKAGE_DIR) + "/fernwick --data-dir '" + dir.string() + "' speak";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>'" + (dir / "err.txt").string() + "' </dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "err.txt");
    std::stringstream s;
    s << in.rdbuf();
    err = s.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(Speak, WritesTheWordAsAWavFile) {
  const fs::path wav = dir / "apple.wav";
  ASSERT_EQ(run({"--rate", "1.0", "--wav", wav.string(), "apple"}), 0) << err;
  std::ifstream in(wav, std::ios::binary);
  std::string head(12, '\0');
  in.read(head.data(), 12);
  EXPECT_EQ(head.substr(0, 4), "RIFF");
  EXPECT_EQ(head.substr(8, 4), "WAVE");
  EXPECT_GT(fs::file_size(wav), 44u + 16000u);  // half a second of 16-bit sound at the least
  // The default speed, slower, makes a longer file.
  const fs::path slow = dir / "slow.wav";
  ASSERT_EQ(run({"--wav", slow.string(), "apple"}), 0) << err;
  EXPECT_GT(fs::file_size(slow), fs::file_size(wav));
}

TEST_F(Speak, RefusesWhatItCannotDo) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const std::string wav = (dir / "x.wav").string();
  const Case cases[] = {
      {{}, 2, "there is no text to say"},
      {{"--rate", "2", "apple"}, 2, "--rate needs a number from 0.3 to 1"},
      {{"--rate", "fast", "apple"}, 2, "--rate needs a number"},
      {{"--wav"}, 2, "--wav needs a value"},
      {{"--loud", "apple"}, 2, "unknown option \"--loud\""},
      {{"--voice", "cmu_us_nobody", "--wav", wav, "apple"}, 1, "the voice did not start"},
      {{"--wav", (dir / "no" / "such" / "x.wav").string(), "apple"}, 1, "cannot write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(c.args), c.status);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

}  // namespace
