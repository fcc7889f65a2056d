// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/diem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "games/wordboard/add_data.h"
#include "progress/play_credit.h"
#include "progress/record_files.h"
#include "progress/screens/record_totals.h"
#include "progress/tinhdiem.h"

void diem::start() {
  const int n = addData::diemkn;
  // The credited pairs that this play did not find are those of boards left before their results.
  const int earlier = std::max(0, n - addData::count);
  if (luottruoc) {
    luottruoc->text = earlier > 0 ? "gồm " + std::to_string(earlier) + " cặp từ lượt trước" : "";
    luottruoc->gameObject().setActive(earlier > 0);
  }
  addData::diemkn = 0;
  // Points, coins and the multiplier's bonus are credited as one change: all or nothing.
  progress::PlayCredit credit;
  try {
    credit = progress::creditPlay(n);
  } catch (const std::exception& e) {
    engine::log(std::string("Loi: the play was not credited: ") + e.what());
    if (thongbaoloi) thongbaoloi->setActive(true);
    // What the play earned, shown beside the notice; a level that cannot be read earns nothing.
    try {
      credit = {tinhdiem::Tongdiemtrencau(n), tinhdiem::TongTienChuaBaoGomVatPham(n), 0};
    } catch (const std::exception& again) {
      engine::log(std::string("Loi: ") + again.what());
    }
  }
  engine::log(std::to_string(n) + " diem " + std::to_string(credit.points) + " tien " +
              std::to_string(credit.baseCoins));
  diemchoi->text = std::to_string(credit.points);
  tienchoi->text = std::to_string(credit.baseCoins);
  tienbonus->text = std::to_string(credit.bonus);
  progress::showRecordTotals(cap.get(), tongdiem.get(), tongtien.get());
}
