// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/purchase.h"

#include <cstdint>
#include <exception>

#include "progress/record_files.h"
#include "progress/tinhdiem.h"
#include "storage/file_transaction.h"
#include "storage/line_reader.h"

namespace progress {

namespace {

// A purchase is a read, a check and a rewrite of two records under one RecordTransaction. buy
// reads the owned counts for one family of goods, then the level, coins and score, and hands whole
// sets of lines to the writers. Since a record is replaced as a whole, lines that stay the same
// are written back too. isTime picks the record, and lineOf the line in it.
bool isTime(Good g) { return g == Good::Time5 || g == Good::Time10 || g == Good::Time15; }

// The owned-count line of the good: 0, 1 or 2.
int lineOf(Good g) {
  switch (g) {
    case Good::Time5:
    case Good::MoneyX2:
      return 0;
    case Good::Time10:
    case Good::MoneyX3:
      return 1;
    case Good::Time15:
    case Good::MoneyX4:
      return 2;
  }
  return 0;
}

// Adding in 64 bits keeps a count of 2147483647 from overflowing before saturate sees it.
std::string oneMore(int count) { return std::to_string(economy::saturate(std::int64_t{count} + 1)); }

}  // namespace

int priceOf(Good good) {
  switch (good) {
    case Good::Time5:
      return tinhdiem::tinhtienmuatime(5);
    case Good::Time10:
      return tinhdiem::tinhtienmuatime(10);
    case Good::Time15:
      return tinhdiem::tinhtienmuatime(15);
    case Good::MoneyX2:
      return tinhdiem::tinhtienmuaxmoney(2);
    case Good::MoneyX3:
      return tinhdiem::tinhtienmuaxmoney(3);
    case Good::MoneyX4:
      return tinhdiem::tinhtienmuaxmoney(4);
  }
  return 0;
}

PurchaseResult buy(Good good) {
  PurchaseResult result;
  try {
    RecordTransaction change;
    int counts[3];
    if (isTime(good)) {
      counts[0] = muatimer::layra(ViTriThoiGian::_5s);
      counts[1] = muatimer::layra(ViTriThoiGian::_10s);
      counts[2] = muatimer::layra(ViTriThoiGian::_15s);
    } else {
      counts[0] = muatien::layra(ViTriTien::x2);
      counts[1] = muatien::layra(ViTriTien::x3);
      counts[2] = muatien::layra(ViTriTien::x4);
    }
    result.price = priceOf(good);
    const int level = ThongTin::layra(ThongTinDau::CapDo);
    const int coins = ThongTin::layra(ThongTinDau::TongTien);
    if (coins < result.price) {
      result.outcome = PurchaseResult::Outcome::NotEnoughCoins;
      return result;
    }
    const int score = ThongTin::layra(ThongTinDau::TongDiem);
    std::string lines[3];
    // With counts 2, 0, 1 and Time10, lineOf gives 1 and the lines become "2", "1", "1".
    for (int i = 0; i < 3; ++i) lines[i] = i == lineOf(good) ? oneMore(counts[i]) : std::to_string(counts[i]);
    if (isTime(good))
      muatimer::writeFile(lines[0], lines[1], lines[2]);
    else
      muatien::writeFile(lines[0], lines[1], lines[2]);
    ThongTin::writeFile(std::to_string(level), std::to_string(score),
                        std::to_string(economy::saturate(std::int64_t{coins} - result.price)));
    // Bought is the default outcome, so it stands only if this returns. Inside an outer
    // RecordTransaction the change is then merely staged.
    change.commit();
  } catch (const storage::NotRegularFileError& e) {
    result.outcome = PurchaseResult::Outcome::DamagedRecord;
    result.detail = e.what();
  } catch (const RecordParseError& e) {
    // RecordParseError is a std::runtime_error, so its handler must precede the std::exception
    // one, or a damaged line would be reported as NotSaved.
    result.outcome = PurchaseResult::Outcome::DamagedRecord;
    result.detail = e.what();
  } catch (const std::exception& e) {
    result.outcome = PurchaseResult::Outcome::NotSaved;
    result.detail = e.what();
  }
  return result;
}

}  // namespace progress
