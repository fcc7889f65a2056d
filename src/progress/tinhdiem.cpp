// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/tinhdiem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/log.h"
#include "progress/record_files.h"
#include "progress/setvatphamkhichoi.h"
#include "storage/thao_tac_file.h"

namespace {

using economy::saturate;

int currentLevel() { return ThongTin::layra(ThongTinDau::CapDo); }

int multiply(int a, int b) { return saturate(std::int64_t{a} * b); }

// diemleveldau2 of a level already read, with its diagnostic lines.
int loggedThreshold(int level) {
  engine::log("Diem level dau: " + std::to_string(economy::levelBase(level)));
  const int threshold = economy::levelThreshold(level);
  engine::log("Diem level dau 2: " + std::to_string(threshold));
  return threshold;
}

void addScore(int diem, bool alsoCoins) {
  const int score = ThongTin::layra(ThongTinDau::TongDiem);
  int level = ThongTin::layra(ThongTinDau::CapDo);
  const int coins = ThongTin::layra(ThongTinDau::TongTien);
  const int gain = std::max(diem, 0);
  const int total = saturate(std::int64_t{score} + gain);
  const std::string newScore = std::to_string(total);
  const std::string newCoins = std::to_string(alsoCoins ? saturate(std::int64_t{coins} + gain) : coins);

  // The threshold is computed from the level just read: nothing writes between that read and
  // the threshold, so one read gives what re-reading it for every term would. The loop ends
  // because thresholds saturate at INT32_MAX, which `total` cannot exceed.
  {
    // The level steps are interim rewrites: the final one below replaces them at once, so only
    // it waits for the disk (20 723 steps at most, each still atomic against a kill).
    const storage::InterimRewrites interim;
    while (total > loggedThreshold(level)) {
      // Every level up to 0 has the threshold 0: such levels go straight to 1 in one step.
      const int next = level < 1 ? 1 : level + 1;
      ThongTin::writeFile(std::to_string(next), newScore, newCoins);
      level = currentLevel();
    }
  }
  ThongTin::writeFile(std::to_string(std::max(level, 1)), newScore, newCoins);
}

}  // namespace

namespace {
void logStep() {
  engine::log("a");
  engine::log(std::to_string(tinhdiem::DiemMoiCauDung()));
}
}  // namespace

void tinhdiem::start() { logStep(); }
void tinhdiem::update() { logStep(); }

int tinhdiem::DiemMoiCauDung() { return economy::levelStep(currentLevel()); }
int tinhdiem::TienMoiCauDung() { return economy::levelStep(currentLevel()); }

int tinhdiem::Tongdiemtrencau(int socau) {
  if (socau < 1) return 0;
  return multiply(socau, DiemMoiCauDung());
}

int tinhdiem::TongTienChuaBaoGomVatPham(int socau) {
  if (socau < 1) return 0;
  return multiply(socau, TienMoiCauDung());
}

int tinhdiem::TienBonus(int socau) {
  const int m = setvetpham::layra(VatPhamDaChon::Tien);
  engine::log("tinh tien: khi chon vat pham = " + std::to_string(m));
  if (m < 2) return 0;
  // Two files change (the owned count and the choice): both or neither.
  RecordTransaction change;
  const int bonus = socau < 1 ? 0 : multiply(multiply(m, socau), TienMoiCauDung());
  engine::log("tinh tien: tien = " + std::to_string(bonus));
  setvatphamkhichoi::truxtiensaukhix(static_cast<BonusTien>(m));
  setvatphamkhichoi::defaulttien();
  change.commit();
  return bonus;
}

int tinhdiem::ThoiGianThemDaChon() {
  RecordTransaction change;  // the owned count and the choice: both or neither
  const int seconds = setvetpham::layra(VatPhamDaChon::ThoiGian);
  setvatphamkhichoi::truxtimesaukhix(static_cast<ThemThoiGian>(seconds));
  setvatphamkhichoi::defaultimer();
  change.commit();
  return seconds;
}

int tinhdiem::thoigianmax6s1cau() { return economy::secondsPerQuestion(currentLevel()); }

float tinhdiem::ThoiGian1CauSauKhiThemTiLe(float tile) {
  return static_cast<float>(thoigianmax6s1cau()) * tile;
}

int tinhdiem::ThoiGian1CauxSoCau(int socau) { return multiply(socau, thoigianmax6s1cau()); }

int tinhdiem::diemleveldau() {
  const int base = economy::levelBase(currentLevel());
  engine::log("Diem level dau: " + std::to_string(base));
  return base;
}

int tinhdiem::diemleveldau2() { return loggedThreshold(currentLevel()); }

int tinhdiem::tinhtienmuatime(int sogiay) {
  const int k = economy::levelStep(currentLevel());
  switch (sogiay) {
    case 5:
      return multiply(2, k);
    case 10:
      return multiply(3, k);
    default:
      return multiply(4, k);
  }
}

int tinhdiem::tinhtienmuaxmoney(int sogiay) {
  const int k = economy::levelStep(currentLevel());
  switch (sogiay) {
    case 2:
      return multiply(4, k);
    case 3:
      return multiply(6, k);
    default:
      return multiply(8, k);
  }
}

void tinhdiem::themdiem(int diem) { addScore(diem, false); }

void tinhdiem::themtien(int diem) {
  const int score = ThongTin::layra(ThongTinDau::TongDiem);
  const int level = ThongTin::layra(ThongTinDau::CapDo);
  const int coins = ThongTin::layra(ThongTinDau::TongTien);
  if (diem < 1) return;
  ThongTin::writeFile(std::to_string(level), std::to_string(score),
                      std::to_string(saturate(std::int64_t{coins} + diem)));
}

void tinhdiem::themdiemvatien_khongchonvatpham(int diem) { addScore(diem, true); }

void tinhdiem::khoitaogame() { ThongTin::writeFile("1", "0", "0"); }
