#include "progress/setvatphamkhichoi.h"

#include <cstdint>
#include <string>

#include "engine/log.h"
#include "progress/tinhdiem.h"

namespace {

std::string multiplierName(BonusTien a) {
  switch (a) {
    case BonusTien::x2: return "x2";
    case BonusTien::x3: return "x3";
    case BonusTien::x4: return "x4";
  }
  return std::to_string(static_cast<std::int32_t>(a));
}

std::string counts(int x2, int x3, int x4) {
  return "x2 =" + std::to_string(x2) + ", x3 =" + std::to_string(x3) + ", x4 = " +
         std::to_string(x4);
}

}  // namespace

void setvatphamkhichoi::truxtiensaukhix(BonusTien a) {
  int x2 = muatien::layra(ViTriTien::x2);
  int x3 = muatien::layra(ViTriTien::x3);
  int x4 = muatien::layra(ViTriTien::x4);
  engine::log("Tru tien cho vat pham: " + multiplierName(a));
  engine::log("So luong tien hien tai: " + counts(x2, x3, x4));
  if (a == BonusTien::x2 && x2 >= 1) {
    --x2;
    engine::log("muatien: giam x2 = " + std::to_string(x2));
  } else if (a == BonusTien::x3 && x3 >= 1) {
    --x3;
    engine::log("muatien: giam x3 = " + std::to_string(x3));
  } else if (a == BonusTien::x4 && x4 >= 1) {
    --x4;
    engine::log("muatien: giam x4 = " + std::to_string(x4));
  }
  engine::log("Sau khi tru: " + counts(x2, x3, x4));
  muatien::writeFile(std::to_string(x2), std::to_string(x3), std::to_string(x4));
}

void setvatphamkhichoi::truxtimesaukhix(ThemThoiGian a) {
  int s5 = muatimer::layra(ViTriThoiGian::_5s);
  int s10 = muatimer::layra(ViTriThoiGian::_10s);
  int s15 = muatimer::layra(ViTriThoiGian::_15s);
  // No floor at 0 (a count may go negative), but no wrap past INT32_MIN either.
  auto spend = [](int count) { return economy::saturate(std::int64_t{count} - 1); };
  switch (a) {
    case ThemThoiGian::_5s: s5 = spend(s5); break;
    case ThemThoiGian::_10s: s10 = spend(s10); break;
    case ThemThoiGian::_15s: s15 = spend(s15); break;
  }
  muatimer::writeFile(std::to_string(s5), std::to_string(s10), std::to_string(s15));
}

void setvatphamkhichoi::defaulttien() {
  const int thoigian = setvetpham::layra(VatPhamDaChon::ThoiGian);
  setvetpham::writeFile("1", std::to_string(thoigian));
  engine::log("reset chon vat pham tien = " + std::to_string(1));
}

void setvatphamkhichoi::defaultimer() {
  const int tien = setvetpham::layra(VatPhamDaChon::Tien);
  setvetpham::writeFile(std::to_string(tien), "0");
}
