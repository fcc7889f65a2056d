// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>

#include "storage/app_folder_fixture.h"
#include "storage/file_dat.h"
#include "storage/ghi_log.h"

namespace fs = std::filesystem;
using fwtest::entries;
using fwtest::readAll;
using fwtest::writeAll;

namespace {
using FileWritersTest = fwtest::AppFolderTest;

// "YYYY-MM-DD HH:MM:SS: " at the start of `text`.
bool startsWithTimeStamp(const std::string& text) {
  // Each d stands for one digit, and any other character must match exactly. Only the form is
  // checked: month 99 would pass too.
  const std::string shape = "dddd-dd-dd dd:dd:dd: ";
  // The loop reads text over the full length of the shape, so shorter text has to be turned away
  // first.
  if (text.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // isdigit() is undefined for negative values, which a plain char may hold for bytes above
    // 0x7F; hence the cast.
    const bool ok =
        shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == shape[i];
    if (!ok) return false;
  }
  return true;
}
}  // namespace

// Whatever was there before, the file ends up holding the new text and one newline, with nothing
// appended to old content.
TEST_F(FileWritersTest, GhiFileLeavesExactlyOneLine) {
  const std::pair<const char*, const char*> befores[] = {
      {"missing", nullptr}, {"empty", ""}, {"long", "1\n2\n3\n4\n5\n"}, {"no newline", "12"}};
  for (const auto& [name, before] : befores) {
    SCOPED_TRACE(name);
    // In the "missing" row thongtin/ is gone as well, so ghiFile() must make the folders itself.
    fs::remove_all(appFolder());
    if (before) writeAll(recordPath("info.txt"), before);
    FileDat::ghiFile("info", "0");
    EXPECT_EQ(readAll(recordPath("info.txt")), "0\n");
    // No temporary or backup file may stay beside the record.
    EXPECT_EQ(entries(appFolder() / "thongtin"), std::vector<std::string>{"info.txt"});
  }
}

TEST_F(FileWritersTest, GhiFileFailureGoesToTheCaller) {
  // A plain file where thongtin/ should be.
  writeAll(appFolder() / "thongtin", "x");
  EXPECT_THROW(FileDat::ghiFile("info", "0"), std::runtime_error);
}

TEST_F(FileWritersTest, GhiLogFileAppendsTimeStampedEntries) {
  const fs::path logFile = appFolder() / "log" / "Tim SDcard Thanh Cong.txt";
  GhiLog::ghiLogFile("Tim SDcard Thanh Cong", "ok");
  GhiLog::ghiLogFile("Tim SDcard Thanh Cong", "std::runtime_error: boom\n  at somewhere");

  const std::string text = readAll(logFile);
  const std::string first = "ok\n";
  const std::string second = "std::runtime_error: boom\n  at somewhere\n";
  // Only the length of this sample counts, 21 characters. The second stamp therefore starts at 21
  // + 3 = 24, right after "ok" and its newline.
  const std::size_t stamp = std::string("2024-01-01 00:00:00: ").size();
  ASSERT_EQ(text.size(), 2 * stamp + first.size() + second.size()) << text;
  EXPECT_TRUE(startsWithTimeStamp(text)) << text;
  EXPECT_EQ(text.substr(stamp, first.size()), first);
  EXPECT_TRUE(startsWithTimeStamp(text.substr(stamp + first.size()))) << text;
  EXPECT_EQ(text.substr(2 * stamp + first.size()), second);
  EXPECT_EQ(entries(appFolder() / "log"), std::vector<std::string>{"Tim SDcard Thanh Cong.txt"});
}

// A plain file takes the place of the log folder, so the entry cannot be written and the caller
// must hear of it.
TEST_F(FileWritersTest, GhiLogFileFailureGoesToTheCaller) {
  writeAll(appFolder() / "log", "x");
  EXPECT_THROW(GhiLog::ghiLogFile("laycsdl", "boom"), std::runtime_error);
}
