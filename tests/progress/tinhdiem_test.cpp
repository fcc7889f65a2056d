// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "progress/record_files.h"
#include "progress/record_fixture.h"
#include "progress/tinhdiem.h"

namespace {

// Reads the level steps of an update from the log. The count covers the whole log, so a test
// clears it before the update it measures, and at least one update must have run: with no
// threshold line, the subtraction would wrap to a huge unsigned number.
class TinhDiemTest : public fwtest::RecordTest {
 protected:
  // Level steps taken by the last update: one threshold per step, plus the final check.
  std::size_t stepsLogged() const { return engine::platformLog().count("Diem level dau 2: ") - 1; }
};

// The true threshold, for checking saturated results.
std::int64_t exactThreshold(std::int64_t level) {
  // Levels below 1 hold no points, so any score above 0 leaves them.
  if (level < 1) return 0;
  // Worked in 64 bits, because the product can pass the int range. Level 6 gives 6 * (6 + 20 * 2)
  // = 276.
  return level * (level + 20 * ((level + 4) / 5));
}

}  // namespace

// ---- rules that depend on the level only ---------------------------------------------------

TEST_F(TinhDiemTest, LevelDependentAmounts) {
  struct Case {
    int level;
    int k;          // points and coins per correct answer
    int seconds;    // per question
    int base;       // diemleveldau
    int threshold;  // diemleveldau2
  };
  // The amount per answer is level / 5 + 1, so it rises at 5, 10 and 15. The seconds drop a level
  // earlier, at 4, 9, 14 and 19, and stop at 1. The base adds 20 for each started group of five
  // levels, and the threshold is level times base: 11 * 71 = 781. The rows stand on both sides of
  // these steps.
  const Case cases[] = {
      {INT_MIN, 1, 6, INT_MIN, 0},
      {-2, 1, 6, -2, 0},
      {-1, 1, 5, -1, 0},  // a level below 0 counts as 0 for the step
      {0, 1, 5, 0, 0},
      {1, 1, 5, 21, 21},
      {2, 1, 5, 22, 44},
      {3, 1, 5, 23, 69},
      {4, 1, 4, 24, 96},
      {5, 2, 4, 25, 125},
      {6, 2, 4, 46, 276},
      {7, 2, 4, 47, 329},
      {8, 2, 4, 48, 384},
      {9, 2, 3, 49, 441},
      {10, 3, 3, 50, 500},
      {11, 3, 3, 71, 781},
      {13, 3, 3, 73, 949},
      {14, 3, 2, 74, 1036},
      {15, 4, 2, 75, 1125},
      {18, 4, 2, 98, 1764},
      {19, 4, 1, 99, 1881},
      {20, 5, 1, 100, 2000},
      {100, 21, 1, 500, 50000},
      {20723, 4145, 1, 103623, 2147379429},
      {20724, 4145, 1, 103624, INT_MAX},  // true value 2147503776: saturated
      {INT_MAX, 429496730, 1, INT_MAX, INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // The score 7 and coins 9 play no part in the results; they are there to show that reading the
    // rules leaves the record alone.
    putRecord(c.level, 7, 9);
    EXPECT_EQ(tinhdiem::DiemMoiCauDung(), c.k);
    EXPECT_EQ(tinhdiem::TienMoiCauDung(), c.k);
    EXPECT_EQ(tinhdiem::thoigianmax6s1cau(), c.seconds);
    EXPECT_EQ(tinhdiem::diemleveldau(), c.base);
    EXPECT_EQ(tinhdiem::diemleveldau2(), c.threshold);
    EXPECT_EQ(get("thongtin.txt"), lines({c.level, 7, 9})) << "the rules only read";
  }
}

TEST_F(TinhDiemTest, ThresholdLogLines) {
  putRecord(6, 0, 0);
  tinhdiem::diemleveldau2();
  // The threshold is worked out from the base, so one call logs both, the base first. stepsLogged
  // relies on the second line.
  EXPECT_EQ(engine::platformLog().lines(),
            (std::vector<std::string>{"Diem level dau: 46", "Diem level dau 2: 276"}));
}

TEST_F(TinhDiemTest, AmountsForAPlay) {
  struct Case {
    int level, socau, points, secondsTotal;
  };
  // Points are the amount per answer times the answers, with a floor of 0: level 7 with 5 right
  // gives 2 * 5 = 10, and 4 * 5 = 20 seconds. Products outside the int range stop at its ends, so
  // 5 * INT_MIN seconds stays INT_MIN.
  const Case cases[] = {
      {7, 5, 10, 20},
      {0, 1, 1, 5},
      {0, 0, 0, 0},
      {0, -3, 0, -15},  // seconds: socau * t as asked, no floor
      {10, 4, 12, 12},
      {INT_MAX, 100, INT_MAX, 100},
      {0, INT_MAX, INT_MAX, INT_MAX},
      {0, INT_MIN, 0, INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.socau) + " right");
    putRecord(c.level, 0, 0);
    EXPECT_EQ(tinhdiem::Tongdiemtrencau(c.socau), c.points);
    EXPECT_EQ(tinhdiem::TongTienChuaBaoGomVatPham(c.socau), c.points);
    EXPECT_EQ(tinhdiem::ThoiGian1CauxSoCau(c.socau), c.secondsTotal);
  }
  putRecord(3, 0, 0);
  // The seconds per question are scaled as a fraction: 5 * 2.5 = 12.5 at level 3. At level 19
  // there is 1 second, so the factor comes back unchanged.
  EXPECT_FLOAT_EQ(tinhdiem::ThoiGian1CauSauKhiThemTiLe(2.5f), 12.5f);
  putRecord(19, 0, 0);
  EXPECT_FLOAT_EQ(tinhdiem::ThoiGian1CauSauKhiThemTiLe(10.0f), 10.0f);
}

TEST_F(TinhDiemTest, ShopPrices) {
  struct Case {
    int level;
    int time5, time10, time15, time7;
    int x2, x3, x4, x1;
  };
  // A price is the amount per answer times 2, 3 or 4 for time and 4, 6 or 8 for multipliers. Other
  // values cost as much as the dearest item: 7 like +15 s, 1 like x4. At INT_MAX the amount is
  // 429496730; four times that still fits, six times does not and saturates.
  const Case cases[] = {
      {0, 2, 3, 4, 4, 4, 6, 8, 8},
      {4, 2, 3, 4, 4, 4, 6, 8, 8},
      {5, 4, 6, 8, 8, 8, 12, 16, 16},
      {9, 4, 6, 8, 8, 8, 12, 16, 16},
      // An edited record with a negative level buys at the level-0 prices, never for nothing.
      {-1, 2, 3, 4, 4, 4, 6, 8, 8},
      {INT_MIN, 2, 3, 4, 4, 4, 6, 8, 8},
      {INT_MAX, 858993460, 1288490190, 1717986920, 1717986920, 1717986920, INT_MAX, INT_MAX, INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    putRecord(c.level, 0, 0);
    EXPECT_EQ(tinhdiem::tinhtienmuatime(5), c.time5);
    EXPECT_EQ(tinhdiem::tinhtienmuatime(10), c.time10);
    EXPECT_EQ(tinhdiem::tinhtienmuatime(15), c.time15);
    EXPECT_EQ(tinhdiem::tinhtienmuatime(7), c.time7);
    EXPECT_EQ(tinhdiem::tinhtienmuaxmoney(2), c.x2);
    EXPECT_EQ(tinhdiem::tinhtienmuaxmoney(3), c.x3);
    EXPECT_EQ(tinhdiem::tinhtienmuaxmoney(4), c.x4);
    EXPECT_EQ(tinhdiem::tinhtienmuaxmoney(1), c.x1);
  }
}

// ---- updates of thongtin.txt ---------------------------------------------------------------

TEST_F(TinhDiemTest, LevelRule) {
  // One update: the record before, the gain, the record after and the number of level steps. The
  // record fields are 64 bits wide.
  struct Case {
    const char* name;
    std::int64_t level, score, coins;
    int gain;
    bool withCoins;  // themdiemvatien_khongchonvatpham instead of themdiem
    std::int64_t newLevel, newScore, newCoins;
    std::size_t steps;
  };
  // The level rises while the score is above its threshold, so 21 stays at level 1 and 22 goes to
  // 2. From level 0 a score of 22 takes two steps, as 0 holds nothing. A negative level counts as
  // 0 before stepping, hence -3 with one point reaches 1 in one step. With no step at all, a level
  // below 1 is still written as 1.
  const Case cases[] = {
      {"fresh record, nothing earned", 0, 0, 0, 0, false, 1, 0, 0, 0},
      {"score at the threshold stays", 1, 20, 5, 1, false, 1, 21, 5, 0},
      {"one past the threshold", 1, 20, 5, 2, false, 2, 22, 5, 1},
      {"several levels at once", 1, 0, 0, 500, false, 10, 500, 0, 9},
      {"from level 0", 0, 0, 0, 21, false, 1, 21, 0, 1},
      {"from level 0, two steps", 0, 0, 0, 22, false, 2, 22, 0, 2},
      {"to level 5", 0, 0, 0, 97, false, 5, 97, 0, 5},
      {"level 6 holds 276", 0, 0, 0, 276, false, 6, 276, 0, 6},
      {"277 reaches level 7", 0, 0, 0, 277, false, 7, 277, 0, 7},
      {"negative gain counts as 0", 3, 50, 7, -5, false, 3, 50, 7, 0},
      {"never lowers the level", 5, 10, 3, 4, false, 5, 14, 3, 0},
      {"negative score keeps the level", 2, -100, 0, 10, false, 2, -90, 0, 0},
      {"negative level becomes 1", -3, 0, 0, 0, false, 1, 0, 0, 0},
      {"negative level with a score", -3, 0, 0, 1, false, 1, 1, 0, 1},
      {"lowest level", INT_MIN, 5, 0, 0, false, 1, 5, 0, 1},
      {"with coins", 1, 15, 4, 10, true, 2, 25, 14, 1},
      {"with coins, negative gain", 1, 15, 4, -10, true, 1, 15, 4, 0},
      {"coins saturate", 1, 0, INT_MAX - 1, 10, true, 1, 10, INT_MAX, 0},
      {"highest level", INT_MAX, INT_MAX, 0, INT_MAX, false, INT_MAX, INT_MAX, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putRecord(c.level, c.score, c.coins);
    // The steps are counted over the whole log, so the lines of earlier rows have to go.
    engine::platformLog().clear();
    if (c.withCoins)
      tinhdiem::themdiemvatien_khongchonvatpham(c.gain);
    else
      tinhdiem::themdiem(c.gain);
    EXPECT_EQ(get("thongtin.txt"), lines({c.newLevel, c.newScore, c.newCoins}));
    EXPECT_EQ(stepsLogged(), c.steps);
  }
}

TEST_F(TinhDiemTest, LevelRuleAlwaysRewrites) {
  // Odd white space and no last line end make the rewrite visible, though the gain of -5 counts as
  // 0 and no number changes.
  put("thongtin.txt", " 3\n50 \n7");
  tinhdiem::themdiem(-5);
  EXPECT_EQ(get("thongtin.txt"), "3\n50\n7\n");
}

TEST_F(TinhDiemTest, LargestGainEndsAtAConsistentLevel) {
  putRecord(1, 0, 42);
  tinhdiem::themdiem(INT_MAX);

  const int level = ThongTin::layra(ThongTinDau::CapDo);
  EXPECT_EQ(ThongTin::layra(ThongTinDau::TongDiem), INT_MAX);
  EXPECT_EQ(ThongTin::layra(ThongTinDau::TongTien), 42);
  EXPECT_EQ(level, 20724);
  // The level holds the score and the one below would not have.
  EXPECT_LE(INT_MAX, exactThreshold(level));
  // Level 20723 holds 2147379429, less than INT_MAX, so the climb stopped neither early nor late.
  EXPECT_GT(INT_MAX, exactThreshold(level - 1));

  // Nothing more to raise: a second update is a single rewrite.
  engine::platformLog().clear();
  // The score is already at INT_MAX and cannot grow, so the level found before must hold again
  // without a step.
  tinhdiem::themdiem(INT_MAX);
  EXPECT_EQ(stepsLogged(), 0u);
  EXPECT_EQ(get("thongtin.txt"), lines({20724, INT_MAX, 42}));
}

TEST_F(TinhDiemTest, AddCoins) {
  struct Case {
    const char* name;
    std::string before;
    int gain;
    std::string after;
  };
  // A gain of 0 or less returns without touching the file, which the kept white space proves.
  // Unlike themdiem, adding coins applies no level rule, so level 0 stays 0. The sum stops at
  // INT_MAX: 2147483646 + 5 gives 2147483647.
  const Case cases[] = {
      {"adds", "2\n10\n5\n", 3, "2\n10\n8\n"},
      {"from negative coins", "2\n10\n-4\n", 3, "2\n10\n-1\n"},
      {"saturates", "2\n10\n2147483646\n", 5, "2\n10\n2147483647\n"},
      {"zero writes nothing", " 2\n10\n5", 0, " 2\n10\n5"},
      {"negative writes nothing", " 2\n10\n5", -3, " 2\n10\n5"},
      {"level 0 is kept", "0\n0\n0\n", 1, "0\n0\n1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    put("thongtin.txt", c.before);
    tinhdiem::themtien(c.gain);
    EXPECT_EQ(get("thongtin.txt"), c.after);
  }
}

TEST_F(TinhDiemTest, NewGame) {
  putRecord(9, 400, 30);
  tinhdiem::khoitaogame();
  // A new game starts at level 1, not at the 0 that other tests use for a fresh record.
  EXPECT_EQ(get("thongtin.txt"), "1\n0\n0\n");
}

TEST_F(TinhDiemTest, DamagedRecordGoesToTheCallerUnchanged) {
  const std::string damaged = "x\n20\n5\n";
  put("thongtin.txt", damaged);
  EXPECT_THROW(tinhdiem::DiemMoiCauDung(), RecordParseError);
  EXPECT_THROW(tinhdiem::themdiem(10), RecordParseError);
  // Only the coins would change, yet the damaged level line stops this too.
  EXPECT_THROW(tinhdiem::themtien(10), RecordParseError);
  EXPECT_THROW(tinhdiem::tinhtienmuatime(5), RecordParseError);
  EXPECT_EQ(get("thongtin.txt"), damaged);
}

// ---- chosen items --------------------------------------------------------------------------

TEST_F(TinhDiemTest, MultiplierBonus) {
  struct Case {
    const char* name;
    int level;
    std::string pick;   // setvatpham.txt
    std::string owned;  // muatien.txt ("" = missing)
    int socau;
    int bonus;
    std::string pickAfter;
    std::string ownedAfter;  // "" = still missing
  };
  // The bonus is the base coins times the multiplier: level 7 with 5 right gives 10 * 2 = 20.
  // Using it puts the pick back to 1 and takes one owned item, even with no right answer. An item
  // not owned still pays, 2 * 4 = 8, and its count stays 0. Picks of 1 or less return 0 before any
  // write.
  const Case cases[] = {
      {"x2 at level 7", 7, "2\n10\n", "1\n4\n0\n", 5, 20, "1\n10\n", "0\n4\n0\n"},
      {"x3, no right answer", 0, "3\n0\n", "0\n2\n0\n", 0, 0, "1\n0\n", "0\n1\n0\n"},
      {"x4 not owned", 0, "4\n5\n", "0\n0\n0\n", 2, 8, "1\n5\n", "0\n0\n0\n"},
      {"edited multiplier", 0, "7\n0\n", "1\n1\n1\n", 1, 7, "1\n0\n", "1\n1\n1\n"},
      {"no multiplier file yet", 0, "3\n0\n", "", 1, 3, "1\n0\n", "0\n0\n0\n"},
      {"saturates", 0, "4\n0\n", "0\n0\n1\n", INT_MAX, INT_MAX, "1\n0\n", "0\n0\n0\n"},
      {"none chosen writes nothing", 7, " 1\n10", "2\n2\n2", 5, 0, " 1\n10", "2\n2\n2"},
      {"none chosen, no file", 7, "1\n0\n", "", 5, 0, "1\n0\n", ""},
      {"zero or below writes nothing", 7, "-2\n10\n", "2\n2\n2", 5, 0, "-2\n10\n", "2\n2\n2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the whole folder, since rows with an empty text expect muatien.txt to be missing at
    // the start.
    std::filesystem::remove_all(appFolder());
    putRecord(c.level, 0, 0);
    put("setvatpham.txt", c.pick);
    if (!c.owned.empty()) put("muatien.txt", c.owned);

    EXPECT_EQ(tinhdiem::TienBonus(c.socau), c.bonus);
    EXPECT_EQ(get("setvatpham.txt"), c.pickAfter);
    // An empty expectation means that the file must not have been created, which differs from a
    // file of zeros.
    if (c.ownedAfter.empty())
      EXPECT_FALSE(has("muatien.txt"));
    else
      EXPECT_EQ(get("muatien.txt"), c.ownedAfter);
    EXPECT_EQ(get("thongtin.txt"), lines({c.level, 0, 0}));
  }
}

TEST_F(TinhDiemTest, PlayCoinsWithAMultiplierAreBasePlusBonus) {
  putRecord(7, 0, 0);
  setvetpham::writeFile("2", "0");
  muatien::writeFile("1", "0", "0");
  engine::platformLog().clear();
  // The base is 2 * 5 = 10 coins and the bonus 20 comes on top of it instead of replacing it.
  const int coins = tinhdiem::TongTienChuaBaoGomVatPham(5) + tinhdiem::TienBonus(5);
  EXPECT_EQ(coins, 30) << "x2 gives three times the base coins";
  EXPECT_TRUE(engine::platformLog().contains("tinh tien: khi chon vat pham = 2"));
  EXPECT_TRUE(engine::platformLog().contains("tinh tien: tien = 20"));
}

TEST_F(TinhDiemTest, ChosenTimeBonus) {
  struct Case {
    const char* name;
    std::string pick;
    std::string owned;  // muatimer.txt ("" = missing)
    int seconds;
    std::string pickAfter;
    std::string ownedAfter;
  };
  // In contrast to the multiplier, no choice still rewrites the counts, and creates them as zeros
  // if missing. A bonus not owned goes from 0 to -1, but the lowest int stays where it is instead
  // of wrapping. An unknown 7 is returned and reset without touching a count.
  const Case cases[] = {
      {"none chosen still rewrites", "3\n0\n", " 2\n2\n2", 0, "3\n0\n", "2\n2\n2\n"},
      {"none chosen, no file", "1\n0\n", "", 0, "1\n0\n", "0\n0\n0\n"},
      {"+10 s", "3\n10\n", "0\n1\n0\n", 10, "3\n0\n", "0\n0\n0\n"},
      {"+5 s", "1\n5\n", "4\n0\n0\n", 5, "1\n0\n", "3\n0\n0\n"},
      {"+15 s not owned goes below 0", "1\n15\n", "0\n0\n0\n", 15, "1\n0\n", "0\n0\n-1\n"},
      {"no wrap at the lowest count", "1\n5\n", "-2147483648\n0\n0\n", 5, "1\n0\n", "-2147483648\n0\n0\n"},
      {"edited bonus", "1\n7\n", "1\n1\n1\n", 7, "1\n0\n", "1\n1\n1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(appFolder());
    put("setvatpham.txt", c.pick);
    if (!c.owned.empty()) put("muatimer.txt", c.owned);
    // The seconds returned are those picked before the call; the same call sets the pick back to
    // 0, so the bonus counts for one play.
    EXPECT_EQ(tinhdiem::ThoiGianThemDaChon(), c.seconds);
    EXPECT_EQ(get("setvatpham.txt"), c.pickAfter);
    EXPECT_EQ(get("muatimer.txt"), c.ownedAfter);
  }
}
