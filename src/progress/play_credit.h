#pragma once
// What a results screen adds to the player's record for one play, as one change: the chosen
// multiplier used up (muatien.txt, setvatpham.txt) and points, level and coins added
// (thongtin.txt) happen all together or not at all.

namespace progress {

struct PlayCredit {
  int points = 0;     // Tongdiemtrencau(n)
  int baseCoins = 0;  // TongTienChuaBaoGomVatPham(n)
  int bonus = 0;      // TienBonus(n): 0 without a multiplier
  int coins() const;  // baseCoins + bonus, saturated
};

// The spelling, pig quiz and word-board results: points and base coins of `socau` correct
// answers plus the chosen multiplier's bonus (used up), then themdiem(points) and
// themtien(coins). Throws when the change could not be made; the record files are then as they
// were (storage::TransactionError for a failed write, RecordParseError for a damaged record).
PlayCredit creditPlay(int socau);

// The pig quiz's second results screen: points only, added to score and coins alike
// (themdiemvatien_khongchonvatpham); no item is used.
PlayCredit creditPlayWithoutItems(int socau);

}  // namespace progress
