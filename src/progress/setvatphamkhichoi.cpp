// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/setvatphamkhichoi.h"

#include <cstdint>
#include <string>

#include "engine/log.h"
#include "progress/economy.h"

namespace {

// Lets the player pick owned items for the next play and takes used ones off the records. A pick
// checks the owned count, then writes the pair (multiplier, seconds) to the choice record; as each
// write replaces both values, the other one is read first and passed along. The markers are
// redrawn from that record at every update, so the record, not the panel, holds the choice. The
// static operations need no panel: they lower an owned count or reset one half of the pair.
std::string multiplierName(BonusTien a) {
  switch (a) {
    case BonusTien::x2:
      return "x2";
    case BonusTien::x3:
      return "x3";
    case BonusTien::x4:
      return "x4";
  }
  // Reached only by a value outside the three names; the log then shows its number.
  return std::to_string(static_cast<std::int32_t>(a));
}

std::string counts(int x2, int x3, int x4) {
  return "x2 =" + std::to_string(x2) + ", x3 =" + std::to_string(x3) + ", x4 = " + std::to_string(x4);
}

void setShown(const engine::Ref<engine::GameObject>& marker, bool on) {
  if (marker) marker->setActive(on);
}

}  // namespace

// Only the panel's own operations get a name for the scene; the static spending and reset
// operations are called from code.
setvatphamkhichoi::setvatphamkhichoi() {
  expose("chontimer5", &setvatphamkhichoi::chontimer5);
  expose("chontimer10", &setvatphamkhichoi::chontimer10);
  expose("chontimer15", &setvatphamkhichoi::chontimer15);
  expose("chontienx2", &setvatphamkhichoi::chontienx2);
  expose("chontienx3", &setvatphamkhichoi::chontienx3);
  expose("chontienx4", &setvatphamkhichoi::chontienx4);
  expose("thongbao", &setvatphamkhichoi::thongbao);
  expose("tatthongbao", &setvatphamkhichoi::tatthongbao);
  expose("playClick", &setvatphamkhichoi::playClick);
  expose("playnotClick", &setvatphamkhichoi::playnotClick);
}

void setvatphamkhichoi::start() {
  source = gameObject().getComponent<engine::AudioSource>();
  showMarkers();
}

void setvatphamkhichoi::update() { showMarkers(); }

// At most one marker of each kind can match. The reset values, 0 seconds and multiplier 1, match
// none, so all markers of that kind are hidden.
void setvatphamkhichoi::showMarkers() {
  const int seconds = setvetpham::layra(VatPhamDaChon::ThoiGian);
  setShown(thoigian5, seconds == 5);
  setShown(thoigian10, seconds == 10);
  setShown(thoigian15, seconds == 15);
  const int multiplier = setvetpham::layra(VatPhamDaChon::Tien);
  setShown(tienx2, multiplier == 2);
  setShown(tienx3, multiplier == 3);
  setShown(tienx4, multiplier == 4);
}

void setvatphamkhichoi::chontimer5() { pickTime(5, ViTriThoiGian::_5s); }
void setvatphamkhichoi::chontimer10() { pickTime(10, ViTriThoiGian::_10s); }
void setvatphamkhichoi::chontimer15() { pickTime(15, ViTriThoiGian::_15s); }
void setvatphamkhichoi::chontienx2() { pickMultiplier(2, ViTriTien::x2); }
void setvatphamkhichoi::chontienx3() { pickMultiplier(3, ViTriTien::x3); }
void setvatphamkhichoi::chontienx4() { pickMultiplier(4, ViTriTien::x4); }

void setvatphamkhichoi::pickTime(int seconds, ViTriThoiGian owned) {
  // Set before the ownership check, so a refused press also appears in the next log line, which
  // can therefore differ from the recorded choice.
  thoigianset = seconds;
  // Tests for below zero as well, because truxtimesaukhix can take a count under 0.
  if (muatimer::layra(owned) <= 0) {
    engine::log("mua di roi ha chon ma oi ");
    thongbao();
    playnotClick();
    return;
  }
  playClick();
  // Keeps the other half of the choice: with (3, 0) on record, picking 10 seconds writes (3, 10).
  // The owned count is not touched by a pick.
  const int multiplier = setvetpham::layra(VatPhamDaChon::Tien);
  setvetpham::writeFile(std::to_string(multiplier), std::to_string(seconds));
  setShown(thoigian5, seconds == 5);
  setShown(thoigian10, seconds == 10);
  setShown(thoigian15, seconds == 15);
  engine::log(std::to_string(thoigianset) + "tienx" + std::to_string(tienxset));
}

void setvatphamkhichoi::pickMultiplier(int multiplier, ViTriTien owned) {
  tienxset = multiplier;
  if (muatien::layra(owned) <= 0) {
    engine::log("mua di roi ha chon ma oi ");
    thongbao();
    playnotClick();
    return;
  }
  playClick();
  // The mirror case: with (3, 10) on record, picking x2 writes (2, 10).
  const int seconds = setvetpham::layra(VatPhamDaChon::ThoiGian);
  setvetpham::writeFile(std::to_string(multiplier), std::to_string(seconds));
  setShown(tienx2, multiplier == 2);
  setShown(tienx3, multiplier == 3);
  setShown(tienx4, multiplier == 4);
  engine::log(std::to_string(thoigianset) + "tienx" + std::to_string(tienxset));
}

void setvatphamkhichoi::thongbao() {
  if (panelthongbao) panelthongbao->setActive(true);
  // The accent of "u" is a combining mark after it, as the text is kept.
  if (textthongbao) textthongbao->text = "Chú chưa mua vật phẩm này!";
}

void setvatphamkhichoi::tatthongbao() {
  if (panelthongbao) panelthongbao->setActive(false);
}

void setvatphamkhichoi::playClick() {
  if (source) source->playOneShot(click);
}

void setvatphamkhichoi::playnotClick() {
  if (source) source->playOneShot(cannotclick);
}

void setvatphamkhichoi::fields(engine::FieldVisitor& f) {
  f("tienx2", tienx2);
  f("tienx3", tienx3);
  f("tienx4", tienx4);
  f("thoigian5", thoigian5);
  f("thoigian10", thoigian10);
  f("thoigian15", thoigian15);
  f("panelthongbao", panelthongbao);
  f("textthongbao", textthongbao);
  f.optional("source", source);  // looked up at start
}

void setvatphamkhichoi::truxtiensaukhix(BonusTien a) {
  int x2 = muatien::layra(ViTriTien::x2);
  int x3 = muatien::layra(ViTriTien::x3);
  int x4 = muatien::layra(ViTriTien::x4);
  engine::log("Tru tien cho vat pham: " + multiplierName(a));
  engine::log("So luong tien hien tai: " + counts(x2, x3, x4));
  // The count test belongs to each branch, so a count of 0 matches nothing and stays. From (2, 0,
  // 1), using x2 gives (1, 0, 1), while using x3 leaves the counts as they were.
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
  // A write replaces all three counts, which is why the two untouched ones were read as well.
  muatien::writeFile(std::to_string(x2), std::to_string(x3), std::to_string(x4));
}

void setvatphamkhichoi::truxtimesaukhix(ThemThoiGian a) {
  int s5 = muatimer::layra(ViTriThoiGian::_5s);
  int s10 = muatimer::layra(ViTriThoiGian::_10s);
  int s15 = muatimer::layra(ViTriThoiGian::_15s);
  // No floor at 0 (a count may go negative), but no wrap past INT32_MIN either.
  auto spend = [](int count) { return economy::saturate(std::int64_t{count} - 1); };
  // From (0, 4, 1), using 5 seconds gives (-1, 4, 1). A value outside the three cases leaves the
  // counts as read, and the same numbers are written back.
  switch (a) {
    case ThemThoiGian::_5s:
      s5 = spend(s5);
      break;
    case ThemThoiGian::_10s:
      s10 = spend(s10);
      break;
    case ThemThoiGian::_15s:
      s15 = spend(s15);
      break;
  }
  muatimer::writeFile(std::to_string(s5), std::to_string(s10), std::to_string(s15));
}

void setvatphamkhichoi::defaulttien() {
  // Read first so that the time pick survives the reset: (3, 10) becomes (1, 10).
  const int thoigian = setvetpham::layra(VatPhamDaChon::ThoiGian);
  setvetpham::writeFile("1", std::to_string(thoigian));
  engine::log("reset chon vat pham tien = " + std::to_string(1));
}

void setvatphamkhichoi::defaultimer() {
  // Here the multiplier survives: (3, 10) becomes (3, 0).
  const int tien = setvetpham::layra(VatPhamDaChon::Tien);
  setvetpham::writeFile(std::to_string(tien), "0");
}
