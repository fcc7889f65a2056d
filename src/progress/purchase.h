// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One purchase of the shop, as one change: the owned count of the good goes up and the price
// comes off the coins together, or nothing changes.

#include <string>

namespace progress {

enum class Good { Time5, Time10, Time15, MoneyX2, MoneyX3, MoneyX4 };

struct PurchaseResult {
  enum class Outcome {
    Bought,          // both files changed
    NotEnoughCoins,  // nothing read beyond the check, nothing written
    DamagedRecord,   // a record line that does not parse: nothing written
    NotSaved,        // a write failed: what was written is undone
  };
  Outcome outcome = Outcome::Bought;
  int price = 0;       // the price at the level of the purchase
  std::string detail;  // the error, for the log
  bool bought() const { return outcome == Outcome::Bought; }
};

// The price of a good at the current level (tinhtienmuatime / tinhtienmuaxmoney).
int priceOf(Good good);

// Buys one good: reads the good's owned counts and the coins, refuses when the coins are fewer
// than the price, otherwise rewrites the good's file with its count raised by 1 and thongtin.txt
// with the price taken, in one change. Never throws for a record problem: the outcome says it.
PurchaseResult buy(Good good);

}  // namespace progress
