// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <optional>

#include "progress/record_files.h"
#include "progress/record_fixture.h"

namespace {

using Reader = std::function<int(int)>;

// A record file described as a table row, so that one test body can run over all four record
// classes. The reader takes a plain int, which lets a test pass selectors that have no enum name;
// selector n stands for line n, counted from 1.
struct RecordClass {
  const char* file;
  int lineCount;
  Reader read;  // layra with the selector of that value
  // Exact bytes of a newly created file. The missing-file test finds the value of a line at index
  // 2 * (selector - 1), so every default must stay a single digit followed by a line end.
  std::string defaults;
};

// The class is spelled setvetpham but its file is setvatpham.txt. That file is the odd one out: it
// has two lines instead of three, and its first line defaults to 1.
const RecordClass kClasses[] = {
    {"thongtin.txt", 3, [](int s) { return ThongTin::layra(static_cast<ThongTinDau>(s)); }, "0\n0\n0\n"},
    {"muatien.txt", 3, [](int s) { return muatien::layra(static_cast<ViTriTien>(s)); }, "0\n0\n0\n"},
    {"muatimer.txt", 3, [](int s) { return muatimer::layra(static_cast<ViTriThoiGian>(s)); }, "0\n0\n0\n"},
    {"setvatpham.txt", 2, [](int s) { return setvetpham::layra(static_cast<VatPhamDaChon>(s)); }, "1\n0\n"},
};

class RecordFilesTest : public fwtest::RecordTest {};

}  // namespace

// Even a read that selects no line (selector 0) has to create the file; 1 and lineCount cover the
// first and the last line.
TEST_F(RecordFilesTest, MissingFileIsCreatedWithDefaultsByAnyRead) {
  for (const auto& c : kClasses) {
    for (int selector : {0, 1, c.lineCount}) {
      SCOPED_TRACE(std::string(c.file) + " selector " + std::to_string(selector));
      // Removed in every round, because the read before it has already created the file.
      std::filesystem::remove_all(appFolder());
      // The default value of the selected line ("1\n0\n": line 1 holds 1).
      const int expected = selector == 0 ? 0 : c.defaults[2 * (selector - 1)] - '0';
      EXPECT_EQ(c.read(selector), expected);
      EXPECT_EQ(get(c.file), c.defaults);
      // Reading one record must not create the others, so the folder holds just this file.
      EXPECT_EQ(fwtest::entries(appFolder() / "thongtin"), std::vector<std::string>{c.file});
    }
  }
}

TEST_F(RecordFilesTest, SelectorsOutsideTheFileReadNothing) {
  put("thongtin.txt", "garbage\n");
  put("setvatpham.txt", "2\n5\n9\n");
  EXPECT_EQ(ThongTin::layra(ThongTinDau::KhongBiet), 0) << "value 0 parses no line";
  EXPECT_EQ(ThongTin::layra(static_cast<ThongTinDau>(4)), 0);
  EXPECT_EQ(ThongTin::layra(static_cast<ThongTinDau>(-1)), 0);
  EXPECT_EQ(setvetpham::layra(static_cast<VatPhamDaChon>(3)), 0) << "only two lines belong to it";
}

TEST_F(RecordFilesTest, WriteReplacesTheWholeFile) {
  put("thongtin.txt", "1\n2\n3\n4\n5\n");
  ThongTin::writeFile("3", "120", "-4");
  EXPECT_EQ(get("thongtin.txt"), "3\n120\n-4\n");
  EXPECT_EQ(ThongTin::layra(ThongTinDau::TongTien), -4);
  EXPECT_EQ(ThongTin::layra(ThongTinDau::CapDo), 3);

  muatien::writeFile("1", "2", "3");
  muatimer::writeFile("4", "5", "6");
  setvetpham::writeFile("3", "10");
  EXPECT_EQ(get("muatien.txt"), "1\n2\n3\n");
  EXPECT_EQ(get("muatimer.txt"), "4\n5\n6\n");
  EXPECT_EQ(get("setvatpham.txt"), "3\n10\n");
  EXPECT_EQ(muatien::layra(ViTriTien::x3), 2);
  EXPECT_EQ(muatimer::layra(ViTriThoiGian::_15s), 6);
  EXPECT_EQ(setvetpham::layra(VatPhamDaChon::ThoiGian), 10);
  // The exact listing also shows that the writes leave no temporary file beside the records.
  EXPECT_EQ(fwtest::entries(appFolder() / "thongtin"),
            (std::vector<std::string>{"muatien.txt", "muatimer.txt", "setvatpham.txt", "thongtin.txt"}));
}

// A damaged file fails only for the selected lines that are damaged, and is never repaired.
TEST_F(RecordFilesTest, DamagedRecords) {
  // An empty optional, named so that the table below reads as "this line fails".
  const std::optional<int> fails;
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<int> line[3];  // nullopt: the read of that line fails
  };
  const Case cases[] = {
      {"line 1 not a number", "abc\n2\n3\n", {fails, 2, 3}},
      {"single line", "5\n", {5, fails, fails}},
      {"single line without line end", "5", {5, fails, fails}},
      {"empty file", "", {fails, fails, fails}},
      {"empty line", "\n4\n5\n", {fails, 4, 5}},
      {"beyond 32 bits", "2147483648\n-2147483649\n99999999999999999999\n", {fails, fails, fails}},
      {"32-bit limits", "2147483647\n-2147483648\n-0\n", {2147483647, -2147483648, 0}},
      {"white space around", "  7 \n\t-3\t\n 12\r\n", {7, -3, 12}},
      // Text editors add one: it is not part of the first number.
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "5\n6\n7\n",
       {5, 6, 7}},
      {"byte-order mark alone", "\xEF\xBB\xBF", {fails, fails, fails}},
      {"a mark inside a line",
       "5\n\xEF\xBB\xBF"
       "6\n7\n",
       {5, fails, 7}},
      {"not plain decimal", "1.5\n0x10\n1e3\n", {fails, fails, fails}},
      {"broken signs and inner blanks", "-\n1 2\n+-3\n", {fails, fails, fails}},
      {"plus sign", "+8\n-0\n007\n", {8, 0, 7}},
      {"text after the number", "5 xu\n6\n7\n", {fails, 6, 7}},
  };
  for (const auto& cls : kClasses) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(cls.file) + ": " + c.name);
      put(cls.file, c.bytes);
      for (int line = 1; line <= cls.lineCount; ++line) {
        if (c.line[line - 1]) {
          EXPECT_EQ(cls.read(line), *c.line[line - 1]) << "line " << line;
          continue;
        }
        // Only RecordParseError is caught here; an exception of another type leaves the test body
        // and fails the test.
        try {
          cls.read(line);
          ADD_FAILURE() << "line " << line << " should fail";
        } catch (const RecordParseError& e) {
          EXPECT_EQ(e.line(), line);
          EXPECT_EQ(e.path(), recordPath(cls.file).string());
          EXPECT_NE(std::string(e.what()).find(std::string(cls.file) + " line " + std::to_string(line)),
                    std::string::npos)
              << e.what();
        }
      }
      EXPECT_EQ(cls.read(0), 0) << "no line selected, nothing parsed";
      EXPECT_EQ(get(cls.file), c.bytes) << "the file is never repaired";
    }
  }
}

// For thongtin.txt the three lines are logged one by one as text; the fourth line, "extra", is not
// logged.
TEST_F(RecordFilesTest, ReadFileEnsuresTheFileAndLogsThongTin) {
  ThongTin::readFile();
  EXPECT_EQ(get("thongtin.txt"), "0\n0\n0\n");
  EXPECT_EQ(engine::platformLog().lines(), (std::vector<std::string>{"0", "0", "0"}));

  // The log accumulates, so the lines of the first call have to go before the second is compared.
  engine::platformLog().clear();
  put("thongtin.txt", "3\n120\n-4\nextra\n");
  ThongTin::readFile();
  EXPECT_EQ(engine::platformLog().lines(), (std::vector<std::string>{"3", "120", "-4"}));

  // It parses nothing, so a damaged file is no error here.
  put("muatien.txt", "x\n");
  EXPECT_NO_THROW(muatien::readFile());
  muatimer::readFile();
  setvetpham::readFile();
  EXPECT_EQ(get("muatien.txt"), "x\n");
  EXPECT_EQ(get("muatimer.txt"), "0\n0\n0\n");
  EXPECT_EQ(get("setvatpham.txt"), "1\n0\n");
}

TEST_F(RecordFilesTest, FileSystemFailuresGoToTheCaller) {
  // thongtin.txt is a folder: unreadable, and not replaceable.
  std::filesystem::create_directories(recordPath("thongtin.txt") / "inner");
  // This check would also accept a type derived from std::runtime_error, so the call is repeated
  // below with RecordParseError caught first.
  EXPECT_THROW(ThongTin::layra(ThongTinDau::CapDo), std::runtime_error);
  try {
    ThongTin::layra(ThongTinDau::CapDo);
  } catch (const RecordParseError&) {
    ADD_FAILURE() << "an unreadable file is not a parse error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("thongtin.txt"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ThongTin::writeFile("1", "0", "0"), std::runtime_error);

  // thongtin/ itself is a plain file.
  std::filesystem::remove_all(appFolder() / "thongtin");
  // With a file where the folder belongs, the folder cannot be created, so both writing and
  // reading must throw.
  fwtest::writeAll(appFolder() / "thongtin", "x");
  EXPECT_THROW(muatien::writeFile("1", "2", "3"), std::runtime_error);
  EXPECT_THROW(muatien::layra(ViTriTien::x2), std::runtime_error);
}

// Opening a pipe for reading normally blocks until a writer appears. None ever does here, so a
// reader that simply opened the path would hang the test instead of throwing.
TEST_F(RecordFilesTest, PipeInPlaceOfARecordIsADamagedFileNotAWait) {
  std::filesystem::create_directories(appFolder() / "thongtin");
  ASSERT_EQ(::mkfifo(recordPath("thongtin.txt").c_str(), 0600), 0);
  EXPECT_THROW(ThongTin::layra(ThongTinDau::TongTien), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_fifo(recordPath("thongtin.txt")));  // left as it is
}

// One huge bad line must not turn every read into megabytes of log.
TEST_F(RecordFilesTest, HugeBadLineIsQuotedShortInTheError) {
  put("setvatpham.txt", std::string(10 * 1024 * 1024, 'x') + "\n0\n");
  try {
    setvetpham::layra(VatPhamDaChon::Tien);
    ADD_FAILURE() << "line 1 should fail";
  } catch (const RecordParseError& e) {
    EXPECT_LT(std::string(e.what()).size(), 300u);
  }
  EXPECT_EQ(setvetpham::layra(VatPhamDaChon::ThoiGian), 0);
}
