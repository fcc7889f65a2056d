// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scene_harness.h"
#include "shell/share.h"

namespace fs = std::filesystem;

namespace {

// std::tm counts years from 1900 and months from 0, so 2024 and 12 are stored as 124 and 11. The
// weekday, day of the year and daylight saving fields stay 0, as nothing here normalises the time.
std::tm at(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// Looks at one folder without descending, so a copy in a Pictures folder below it is not counted.
// The order of the result is unspecified; the tests compare either its size or a single entry.
std::vector<fs::path> screenshotsIn(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("Screenshot")) out.push_back(entry.path());
  return out;
}

struct PngHeader {
  bool signature = false;
  std::uint32_t width = 0, height = 0;
  int bitDepth = 0, colorType = 0;
};

// Reads only the fixed start of a PNG file. A file that is too short returns the default header,
// whose false signature makes the test fail.
PngHeader readPngHeader(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  PngHeader h;
  // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and checksum 4.
  // With 33 bytes present, every index used below is within the vector.
  if (b.size() < 33) return h;
  const unsigned char sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  h.signature = std::equal(sig, sig + 8, b.begin()) && std::string(b.begin() + 12, b.begin() + 16) == "IHDR";
  // PNG stores numbers with the high byte first, so 00 00 05 00 gives 5 << 8 = 1280. The casts
  // come before the shifts so that a high byte of 0x80 or more does not run into the sign bit of
  // an int.
  auto be32 = [&](int at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
           b[at + 3];
  };
  h.width = be32(16);
  h.height = be32(20);
  h.bitDepth = b[24];
  h.colorType = b[25];  // 2: RGB without alpha
  return h;
}

// The story screen carries the share control.
struct ShareScreen {
  SceneHarness h;
  // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
  // constructor does not allow.
  ShareScreen() {
    EXPECT_TRUE(h.load("Story"));
    h.step();
  }
};

}  // namespace

// The cases sit at the turns of the 12-hour clock: hour 0 is written 12 AM, hour 12 is 12 PM and
// hour 23 is 11 PM. Month, day and hour have no leading zero, while minutes and seconds keep two
// digits. Slashes, colons and spaces all become underscores in the file name.
TEST(ScreenshotName, IsTheGeneralDateAndTimeWithSeparatorsMadeUnderscores) {
  struct Case {
    std::tm time;
    const char* general;
    const char* file;
  } cases[] = {
      {at(2024, 12, 18, 9, 44, 12), "12/18/2024 9:44:12 AM", "Screenshot12_18_2024_9_44_12_AM.png"},
      {at(2025, 1, 2, 0, 5, 9), "1/2/2025 12:05:09 AM", "Screenshot1_2_2025_12_05_09_AM.png"},   // midnight
      {at(2025, 7, 4, 12, 0, 0), "7/4/2025 12:00:00 PM", "Screenshot7_4_2025_12_00_00_PM.png"},  // noon
      {at(2026, 10, 31, 23, 59, 59), "10/31/2026 11:59:59 PM", "Screenshot10_31_2026_11_59_59_PM.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::generalDateTimeText(c.time), c.general);
    EXPECT_EQ(shell::screenshotFileName(c.time), c.file);
  }
}

// The folder part is 32 characters and the file name 34, so each fits in 40 but the two together
// do not. The separator stays at the end of the first line, and a path that fits is returned
// unchanged.
TEST(ScreenshotName, LongPathsBreakAfterAFolderSeparator) {
  EXPECT_EQ(
      shell::breakPathForDisplay("/home/lan/.local/share/fernwick/Screenshot1_2_2025_12_05_09_AM.png", 40),
      "/home/lan/.local/share/fernwick/\nScreenshot1_2_2025_12_05_09_AM.png");
  EXPECT_EQ(shell::breakPathForDisplay("/tmp/a.png", 40), "/tmp/a.png");
}

TEST(Share, SavesTheScreenAtTheEndOfTheFrameAndHandsItToTheHost) {
  ShareScreen s;
  s.h.click("btShare_click");
  EXPECT_TRUE(screenshotsIn(s.h.dataDir()).empty());  // not before the frame has been drawn
  s.h.step();
  // The name follows the harness's clock, which stands at 09:44:12 on 18 December 2024 until a
  // test sets another time.
  const fs::path expected = s.h.dataDir() / "Screenshot12_18_2024_9_44_12_AM.png";
  ASSERT_EQ(screenshotsIn(s.h.dataDir()), std::vector<fs::path>{expected});
  const PngHeader png = readPngHeader(expected);
  EXPECT_TRUE(png.signature);
  EXPECT_EQ(png.width, static_cast<std::uint32_t>(s.h.engine().screenWidth()));
  EXPECT_EQ(png.height, static_cast<std::uint32_t>(s.h.engine().screenHeight()));
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_EQ(png.colorType, 2);

  const auto& shared = s.h.host().sharedFiles();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].path, expected.string());
  EXPECT_EQ(shared[0].mimeType, "image/png");
  EXPECT_EQ(shared[0].text, "Fernwick");
  EXPECT_EQ(shared[0].subject, "FernwickTeam");

  // The screen tells where the picture went, for a few seconds.
  ASSERT_TRUE(s.h.visible("shareToast"));
  // The notice may break a long path over several lines, so the breaks are taken out before
  // comparing.
  std::string where = s.h.label("shareToastPath");
  where.erase(std::remove(where.begin(), where.end(), '\n'), where.end());
  EXPECT_EQ(where, expected.string());
  // Looks half a second before the notice should go and, one second later, half a second after.
  s.h.stepSeconds(ShareToast::kShowSeconds - 0.5);
  EXPECT_TRUE(s.h.visible("shareToast"));
  s.h.stepSeconds(1);
  EXPECT_FALSE(s.h.visible("shareToast"));
}

// The file name is only as fine as one second, so presses within the same second lead to the same
// file. Three presses therefore give one file but three shares with the same path. Stepping frames
// does not move the host's clock; setLocalTime() does, and one second more gives a second file.
TEST(Share, PressesWithinOneSecondWriteOneFileAndEveryPressIsShared) {
  ShareScreen s;
  s.h.click("btShare_click");
  s.h.click("btShare_click");
  s.h.step();
  s.h.step(20);
  s.h.click("btShare_click");  // later, but within the same second of the clock
  s.h.step();
  EXPECT_EQ(screenshotsIn(s.h.dataDir()).size(), 1u);
  const auto& shared = s.h.host().sharedFiles();
  ASSERT_EQ(shared.size(), 3u);
  EXPECT_EQ(shared[0].path, shared[2].path);

  s.h.host().setLocalTime(at(2024, 12, 18, 9, 44, 13));
  s.h.click("btShare_click");
  s.h.step();
  EXPECT_EQ(screenshotsIn(s.h.dataDir()).size(), 2u);
}

TEST(Share, AFileThatCannotBeWrittenIsNotSharedAndThePlayerIsTold) {
  ShareScreen s;
  // The parent folder does not exist either, so the file cannot be opened for writing.
  s.h.host().setPersistentDataPath((s.h.dataDir() / "missing" / "folder").string());
  s.h.click("btShare_click");
  s.h.step();
  EXPECT_TRUE(s.h.host().sharedFiles().empty());
  EXPECT_TRUE(s.h.logged("cannot write"));
  EXPECT_TRUE(s.h.visible("shareToast"));
  EXPECT_EQ(s.h.label("shareToastTitle"), "Không lưu được ảnh màn hình");
}

TEST(Share, ACopyGoesToThePicturesFolderAndTheNoticeNamesIt) {
  ShareScreen s;
  const fs::path pictures = s.h.dataDir() / "Pictures";
  fs::create_directories(pictures);
  s.h.host().setPicturesFolder(pictures.string());
  s.h.click("btShare_click");
  s.h.step();
  const fs::path kept = s.h.dataDir() / "Screenshot12_18_2024_9_44_12_AM.png";
  const fs::path copy = pictures / kept.filename();
  ASSERT_TRUE(fs::exists(kept));
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(fs::file_size(copy), fs::file_size(kept));
  std::string where = s.h.label("shareToastPath");
  where.erase(std::remove(where.begin(), where.end(), '\n'), where.end());
  // The notice names the copy, where the player will look, while the host is handed the file in
  // the data folder.
  EXPECT_EQ(where, copy.string());
  ASSERT_EQ(s.h.host().sharedFiles().size(), 1u);
  EXPECT_EQ(s.h.host().sharedFiles()[0].path, kept.string());

  // A pictures folder that cannot take the copy leaves the data folder's file, and the notice says so.
  s.h.host().setPicturesFolder((s.h.dataDir() / "gone").string());
  // Another second gives this press a file name of its own, so the notice cannot match by still
  // showing the earlier picture.
  s.h.host().setLocalTime(at(2024, 12, 18, 9, 44, 13));
  s.h.click("btShare_click");
  s.h.step();
  where = s.h.label("shareToastPath");
  where.erase(std::remove(where.begin(), where.end(), '\n'), where.end());
  EXPECT_EQ(where, (s.h.dataDir() / "Screenshot12_18_2024_9_44_13_AM.png").string());
  EXPECT_TRUE(s.h.logged("Cannot copy the screenshot"));
}
