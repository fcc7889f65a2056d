// SPDX-License-Identifier: GPL-3.0-or-later
// Reading stored text safely: only regular files, a byte-order mark dropped, huge lines capped,
// outside text quoted short in log lines, read-only files honoured by rewrites.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "storage/app_folder_fixture.h"
#include "storage/ghi_log.h"
#include "storage/line_reader.h"
#include "storage/log_text.h"
#include "storage/thao_tac_file.h"

namespace fs = std::filesystem;

namespace {
class SafeReads : public fwtest::AppFolderTest {};
}  // namespace

TEST_F(SafeReads, FirstLines) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t count;
    std::vector<std::string> lines;
  };
  const std::string huge(10 * 1024 * 1024, '7');
  const Case cases[] = {
      {"plain", "1\n2\n3\n", 2, {"1", "2"}},
      {"last line without end", "1\n2", 3, {"1", "2"}},
      {"byte-order mark dropped",
       "\xEF\xBB\xBF"
       "1\n2\n",
       2,
       {"1", "2"}},
      {"part of a mark is text",
       "\xEF\xBB"
       "1\n",
       1,
       {"\xEF\xBB"
        "1"}},
      {"mark alone", "\xEF\xBB\xBF", 1, {}},
      {"huge line capped, later lines still found",
       huge + "\n5\n",
       2,
       {std::string(storage::kMaxLineBytes + 1, '7'), "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fwtest::writeAll(root_ / "f.txt", c.bytes);
    EXPECT_EQ(storage::readFirstLines((root_ / "f.txt").string(), c.count), c.lines);
  }
}

TEST_F(SafeReads, AnythingButARegularFileIsRefusedAtOnce) {
  const fs::path fifo = root_ / "pipe.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: a plain open would wait for ever
  fs::create_directories(root_ / "folder.txt");
  for (const fs::path& p : {fifo, root_ / "folder.txt", fs::path("/dev/null")}) {
    SCOPED_TRACE(p.string());
    EXPECT_THROW(storage::readFirstLines(p.string(), 1), storage::NotRegularFileError);
  }
  EXPECT_THROW(storage::readFirstLines((root_ / "missing.txt").string(), 1), std::runtime_error);
  // Appending to a log whose name a pipe holds fails instead of waiting for a reader.
  fs::create_directories(appFolder() / "log");
  ASSERT_EQ(::mkfifo((appFolder() / "log" / "laycsdl.txt").c_str(), 0600), 0);
  EXPECT_THROW(GhiLog::ghiLogFile("laycsdl", "x"), std::runtime_error);
}

TEST_F(SafeReads, OutsideTextIsQuotedShort) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"abc", "\"abc\""},
      {"a\"b\\c\n\x1b[2J", "\"a\\x22b\\x5cc\\x0a\\x1b[2J\""},
      {std::string(81, 'x'), "\"" + std::string(80, 'x') + "\"... (81 bytes)"},
      // A lone byte of no character, a cut-off character and a C1 control (CSI) are shown.
      {"a\xff"
       "b\xe1\xbb"
       "\xc2\x9b"
       "2J",
       "\"a\\xffb\\xe1\\xbb\\xc2\\x9b2J\""},
      // 80 characters of Vietnamese: each letter kept whole, never cut inside its bytes.
      {std::string(79, 'a') + "ệđ", "\"" + std::string(79, 'a') + "ệ\"... (84 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(storage::quoted(c.text), c.quoted);
  EXPECT_LT(storage::quoted(std::string(10 * 1024 * 1024, 'z')).size(), 120u);
}

TEST_F(SafeReads, ReadOnlyFileIsNotReplacedByARewrite) {
  const fs::path file = root_ / "a.txt";
  fwtest::writeAll(file, "old\n");
  ::chmod(file.c_str(), 0444);
  ThaoTacFile f;
  f.setPathFile(root_.string() + "/");
  f.setFileName("a.txt");
  EXPECT_THROW(f.openFile(), std::runtime_error);  // also for root, who passes every permission test
  EXPECT_THROW(storage::replaceWholeFile(file.string(), "new\n"), std::runtime_error);
  EXPECT_EQ(fwtest::readAll(file), "old\n");
  ::chmod(file.c_str(), 0644);
  storage::replaceWholeFile(file.string(), "new");
  EXPECT_EQ(fwtest::readAll(file), "new");
}
