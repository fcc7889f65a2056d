// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a results screen adds to the player's record for one play, as one change: the chosen
// multiplier used up (muatien.txt, setvatpham.txt) and points, level and coins added
// (thongtin.txt) happen all together or not at all; likewise the stake of a bet settled.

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

// The meaning quiz's results: a play bet on `stake` coins, won or lost. The coins read at this
// moment get +stake (won) or -stake (lost), saturated; level and total score are written back as
// they are. Returns the coins of this play (signed). Throws like creditPlay, the record file then
// as it was.
int creditStakedPlay(int stake, bool won);

}  // namespace progress
