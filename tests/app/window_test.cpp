// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real window under Xvfb, driven by an input script.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
// POSIX leaves this declaration to the program; runProgram copies the list from it to build the
// child's environment.
extern char** environ;

namespace {

// A status of -1 means that the program did not start or was ended by a signal, so no test can
// take either for a normal exit.
struct ProgramRun {
  int status = -1;
  std::string err;
};

// Runs a program with arguments (no shell); standard error is kept. `setEnv` entries ("NAME=value")
// replace the variables of those names.
ProgramRun runProgram(const std::vector<std::string>& argv, const fs::path& dir,
                      const std::vector<std::string>& setEnv = {}) {
  // posix_spawnp wants arrays of non-const pointers closed by a null. The pointers borrow the text
  // of argv and setEnv, which must stay unchanged until the call returns.
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const fs::path errFile = dir / "stderr.txt";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  // Standard error goes to a file and not a pipe, so a child that writes a lot cannot block while
  // the parent sits in waitpid. Each run in the same folder truncates the file.
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The test runner's video driver setting must not reach the game: it draws in the X window.
  auto replaced = [&](std::string_view entry) {
    // Names are compared up to and including the equals sign: "DISPLAY=:0" and "DISPLAY=" both
    // give "DISPLAY=" and match, while "WAYLAND_DISPLAY=" stays a different name.
    for (const std::string& s : setEnv)
      if (entry.substr(0, entry.find('=') + 1) == std::string_view(s).substr(0, s.find('=') + 1)) return true;
    return false;
  };
  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("SDL_VIDEODRIVER=", 0) != 0 && !replaced(*e)) env.push_back(*e);
  // Added after the filter, so a test can still set SDL_VIDEODRIVER itself although the inherited
  // one is dropped.
  for (const std::string& s : setEnv) env.push_back(const_cast<char*>(s.c_str()));
  env.push_back(nullptr);
  pid_t pid = 0;
  ProgramRun r;
  // The search through PATH finds xvfb-run; the game's own path holds a slash and is used as it
  // stands.
  if (posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), env.data()) == 0) {
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  posix_spawn_file_actions_destroy(&fa);
  std::ifstream in(errFile);
  std::stringstream s;
  s << in.rdbuf();
  r.err = s.str();
  return r;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
};

// Any failure gives a picture of width 0, which the size checks of the caller then report.
Picture readPng(const fs::path& file) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  Picture p;
  if (!png_image_begin_read_from_file(&img, file.c_str())) return p;
  // The format must be set before PNG_IMAGE_SIZE, which computes the buffer from it: three bytes a
  // pixel here.
  img.format = PNG_FORMAT_RGB;
  p.rgb.resize(PNG_IMAGE_SIZE(img));
  // A row stride of 0 means rows without padding, so the caller can walk the whole buffer in steps
  // of three.
  if (!png_image_finish_read(&img, nullptr, p.rgb.data(), 0, nullptr)) return {};
  p.width = static_cast<int>(img.width);
  p.height = static_cast<int>(img.height);
  return p;
}

// Each test gets a folder with a random name, so runs side by side do not share game data, scripts
// or stderr.txt.
struct WindowTest : ::testing::Test {
  fs::path dir;
  std::string game = std::string(FERNWICK_PACKAGE_DIR) + "/fernwick";
  void SetUp() override {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("fernwick-window-" + std::to_string(rd()));
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path script(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game starts.
    std::ofstream(dir / "input.txt") << text;
    return dir / "input.txt";
  }
};

}  // namespace

TEST_F(WindowTest, MenuIsDrawnAndTheDumpShowsIt) {
  // The click at frame 5 leaves 25 frames for the menu to appear; the dump and the screenshot then
  // share frame 30, and quitting waits for the next one.
  const auto input = script("5 click MenuGame\n30 dump " + (dir / "dump.json").string() + "\n30 screenshot " +
                            (dir / "menu.png").string() + "\n31 quit\n");
  const ProgramRun r =
      runProgram({"xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", game, "--data-dir",
                  (dir / "data").string(), "--seed", "1", "--fixed-fps", "60", "--input", input.string()},
                 dir);
  ASSERT_EQ(r.status, 0) << r.err;

  const Picture pic = readPng(dir / "menu.png");
  ASSERT_EQ(pic.width, 540);
  ASSERT_EQ(pic.height, 960);
  std::set<std::uint32_t> colours;
  std::size_t dark = 0;
  for (std::size_t i = 0; i + 2 < pic.rgb.size(); i += 3) {
    // Packs a pixel into one number so that the set counts distinct colours: 255, 128, 0 becomes
    // 0xFF8000.
    colours.insert(pic.rgb[i] << 16 | pic.rgb[i + 1] << 8 | pic.rgb[i + 2]);
    if (pic.rgb[i] < 16 && pic.rgb[i + 1] < 16 && pic.rgb[i + 2] < 16) ++dark;
  }
  EXPECT_GT(colours.size(), 200u) << "the frame looks blank";
  // The size divided by 3 is the pixel count, 518400 for 540 by 960, so fewer than 259200 pixels
  // may be dark.
  EXPECT_LT(dark, pic.rgb.size() / 3 / 2) << "the frame is mostly black";

  std::ifstream in(dir / "dump.json");
  const auto dump = nlohmann::json::parse(in);
  // Must stop the test when it fails, because the lines below index the first scene of a const
  // value.
  ASSERT_FALSE(dump["scenes"].empty());
  EXPECT_EQ(dump["scenes"][0]["name"], "Menu");
  bool hoa = false;
  for (auto& o : dump["scenes"][0]["objects"]) hoa = hoa || o["name"] == "BtnHoa";
  EXPECT_TRUE(hoa);
}

TEST_F(WindowTest, NoDisplayIsToldAndEndsTheProgram) {
  // The window opens with the first frame: its failure still ends the program with a message.
  const ProgramRun r = runProgram({game, "--data-dir", (dir / "data").string(), "--frames", "5"}, dir,
                                  {"SDL_VIDEODRIVER=x11", "DISPLAY=", "WAYLAND_DISPLAY="});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("fernwick: cannot open a window: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(WindowTest, UnknownSceneListsTheKnownOnes) {
  const ProgramRun r = runProgram({game, "--headless", "--scene", "NoSuchScene"}, dir);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("NoSuchScene"), std::string::npos);
  EXPECT_NE(r.err.find("Menu"), std::string::npos);
}

TEST_F(WindowTest, ScriptGoesOnPastBadLinesAndMissingObjects) {
  // Three lines fail in three ways: a frame that is no number, an unknown action, an absent
  // object. The dump at frame 4 proves that the script went on after them.
  const auto input = script("x click Nowhere\n2 wave hello\n3 click Nowhere\n4 dump " +
                            (dir / "dump.json").string() + "\n5 quit\n");
  const ProgramRun r =
      runProgram({game, "--headless", "--data-dir", (dir / "data").string(), "--input", input.string()}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("input.txt:1: the frame \"x\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("unknown action \"wave\""), std::string::npos);
  EXPECT_NE(r.err.find("no active object \"Nowhere\""), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "dump.json"));
}
