#include "progress/play_credit.h"

#include <cstdint>

#include "progress/record_files.h"
#include "progress/tinhdiem.h"

namespace progress {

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

}  // namespace progress
