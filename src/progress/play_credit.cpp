// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/play_credit.h"

#include <cstdint>
#include <string>

#include "progress/record_files.h"
#include "progress/tinhdiem.h"

namespace progress {

// Turns the result of a play into changes to the player's record files. Each credit function opens
// a RecordTransaction, works out its amounts, writes them and commits last, so an exception on the
// way leaves without a commit. The sum here is made in 64 bits and then clamped, since adding two
// ints could overflow.
int PlayCredit::coins() const { return economy::saturate(std::int64_t{baseCoins} + bonus); }

PlayCredit creditPlay(int socau) {
  RecordTransaction change;
  PlayCredit credit;
  credit.points = tinhdiem::Tongdiemtrencau(socau);
  credit.baseCoins = tinhdiem::TongTienChuaBaoGomVatPham(socau);
  credit.bonus = tinhdiem::TienBonus(socau);
  tinhdiem::themdiem(credit.points);
  tinhdiem::themtien(credit.coins());
  change.commit();
  return credit;
}

PlayCredit creditPlayWithoutItems(int socau) {
  RecordTransaction change;
  PlayCredit credit;
  credit.points = tinhdiem::Tongdiemtrencau(socau);
  credit.baseCoins = credit.points;
  tinhdiem::themdiemvatien_khongchonvatpham(credit.points);
  change.commit();
  return credit;
}

int creditStakedPlay(int stake, bool won) {
  RecordTransaction change;
  // Negated in 64 bits because the lowest int has no positive counterpart: -2147483648 becomes
  // 2147483647 after clamping.
  const int coins = won ? stake : economy::saturate(-std::int64_t{stake});
  const int level = ThongTin::layra(ThongTinDau::CapDo);
  const int score = ThongTin::layra(ThongTinDau::TongDiem);
  const int owned = ThongTin::layra(ThongTinDau::TongTien);
  ThongTin::writeFile(std::to_string(level), std::to_string(score),
                      std::to_string(economy::saturate(std::int64_t{owned} + coins)));
  change.commit();
  return coins;
}

}  // namespace progress
