// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "progress/record_files.h"
#include "progress/record_fixture.h"
#include "progress/setvatphamkhichoi.h"

namespace {
using SetVatPhamTest = fwtest::RecordTest;
}

// The neutral values are 0 extra seconds and a multiplier of 1, the same pair that the resets
// write to setvatpham.txt.
TEST_F(SetVatPhamTest, PanelValuesStartAsNothingPressed) {
  EXPECT_EQ(setvatphamkhichoi::thoigianset, 0);
  EXPECT_EQ(setvatphamkhichoi::tienxset, 1);
}

TEST_F(SetVatPhamTest, SpendMultiplier) {
  struct Case {
    const char* name;
    std::string before;  // "" = missing
    int value;
    std::string after;
    std::vector<std::string> log;
  };
  // A count above 0 drops by one and logs a "giam" line; at 0 or below it stays and that line is
  // missing. An unknown value such as 7 changes no count. The file is still rewritten in plain
  // form, so " 0\n0\n0" gains its last line end, and a missing file is created with zeros.
  const Case cases[] = {
      {"x2",
       "2\n1\n1\n",
       2,
       "1\n1\n1\n",
       {"Tru tien cho vat pham: x2", "So luong tien hien tai: x2 =2, x3 =1, x4 = 1", "muatien: giam x2 = 1",
        "Sau khi tru: x2 =1, x3 =1, x4 = 1"}},
      {"x3 not owned: unchanged but rewritten",
       " 0\n0\n0",
       3,
       "0\n0\n0\n",
       {"Tru tien cho vat pham: x3", "So luong tien hien tai: x2 =0, x3 =0, x4 = 0",
        "Sau khi tru: x2 =0, x3 =0, x4 = 0"}},
      {"x4",
       "0\n0\n5\n",
       4,
       "0\n0\n4\n",
       {"Tru tien cho vat pham: x4", "So luong tien hien tai: x2 =0, x3 =0, x4 = 5", "muatien: giam x4 = 4",
        "Sau khi tru: x2 =0, x3 =0, x4 = 4"}},
      {"negative count stays",
       "-1\n0\n0\n",
       2,
       "-1\n0\n0\n",
       {"Tru tien cho vat pham: x2", "So luong tien hien tai: x2 =-1, x3 =0, x4 = 0",
        "Sau khi tru: x2 =-1, x3 =0, x4 = 0"}},
      {"other value",
       "1\n1\n1\n",
       7,
       "1\n1\n1\n",
       {"Tru tien cho vat pham: 7", "So luong tien hien tai: x2 =1, x3 =1, x4 = 1",
        "Sau khi tru: x2 =1, x3 =1, x4 = 1"}},
      {"missing file",
       "",
       2,
       "0\n0\n0\n",
       {"Tru tien cho vat pham: x2", "So luong tien hien tai: x2 =0, x3 =0, x4 = 0",
        "Sau khi tru: x2 =0, x3 =0, x4 = 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the row before wrote; otherwise the missing-file row would find a file.
    std::filesystem::remove_all(appFolder() / "thongtin");
    if (!c.before.empty()) put("muatien.txt", c.before);
    engine::platformLog().clear();
    // The cast lets a row pass numbers that are not among the named choices.
    setvatphamkhichoi::truxtiensaukhix(static_cast<BonusTien>(c.value));
    EXPECT_EQ(get("muatien.txt"), c.after);
    EXPECT_EQ(engine::platformLog().lines(), c.log);
  }
}

TEST_F(SetVatPhamTest, SpendTimeBonus) {
  struct Case {
    const char* name;
    std::string before;
    int value;
    std::string after;
  };
  // Unlike the multipliers, a time bonus is counted down even when none is owned: 0 becomes -1.
  // The value 0 and unknown values leave the counts alone but still rewrite the file.
  const Case cases[] = {
      {"+5 s", "2\n0\n0\n", 5, "1\n0\n0\n"},
      {"+10 s", "0\n3\n0\n", 10, "0\n2\n0\n"},
      {"+15 s with none owned", "0\n0\n0\n", 15, "0\n0\n-1\n"},
      {"0 rewrites unchanged", "1\n2\n 3", 0, "1\n2\n3\n"},
      {"other value", "1\n2\n3\n", 7, "1\n2\n3\n"},
      {"missing file", "", 0, "0\n0\n0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(appFolder() / "thongtin");
    if (!c.before.empty()) put("muatimer.txt", c.before);
    setvatphamkhichoi::truxtimesaukhix(static_cast<ThemThoiGian>(c.value));
    EXPECT_EQ(get("muatimer.txt"), c.after);
  }
}

TEST_F(SetVatPhamTest, ResetPicks) {
  put("setvatpham.txt", "4\n10\n");
  setvatphamkhichoi::defaultimer();
  // Each reset changes its own line and copies the other: here the multiplier 4 stays and the time
  // goes to 0.
  EXPECT_EQ(get("setvatpham.txt"), "4\n0\n");

  put("setvatpham.txt", "4\n10\n");
  engine::platformLog().clear();
  setvatphamkhichoi::defaulttien();
  EXPECT_EQ(get("setvatpham.txt"), "1\n10\n");
  EXPECT_EQ(engine::platformLog().lines(), std::vector<std::string>{"reset chon vat pham tien = 1"});

  // With no file, the line that is kept takes its neutral value, so the multiplier becomes 1
  // rather than 0.
  std::filesystem::remove(recordPath("setvatpham.txt"));
  setvatphamkhichoi::defaultimer();
  EXPECT_EQ(get("setvatpham.txt"), "1\n0\n");
}

TEST_F(SetVatPhamTest, DamagedCountsGoToTheCallerUnchanged) {
  // The damage is in the x4 line while x2 is spent: the three counts are parsed before anything is
  // written, so one bad line stops the whole change.
  put("muatien.txt", "1\n1\nzz\n");
  EXPECT_THROW(setvatphamkhichoi::truxtiensaukhix(BonusTien::x2), RecordParseError);
  EXPECT_EQ(get("muatien.txt"), "1\n1\nzz\n");

  // Resetting one pick reads only the other line.
  put("setvatpham.txt", "zz\n10\n");
  setvatphamkhichoi::defaulttien();
  EXPECT_EQ(get("setvatpham.txt"), "1\n10\n");
  put("setvatpham.txt", "zz\n10\n");
  // Resetting the time has to carry the multiplier line over, and that is the damaged one, so it
  // throws and leaves the file as it was.
  EXPECT_THROW(setvatphamkhichoi::defaultimer(), RecordParseError);
  EXPECT_EQ(get("setvatpham.txt"), "zz\n10\n");
}
