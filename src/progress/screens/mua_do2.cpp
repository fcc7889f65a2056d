// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/screens/mua_do2.h"

#include <cstdint>

#include "engine/log.h"
#include "progress/record_files.h"
#include "progress/screens/template_copy.h"
#include "progress/tinhdiem.h"

namespace {

// Runs the shop: each buy operation names one good, the purchase call reports an outcome, and that
// outcome picks the sound, the price pop-up or the refusal panel. Nothing bought is remembered
// here: after an attempt, accepted or refused, the counts of that kind and the coins are read from
// the records again. The labels, the panel and the pop-up template are references filled from
// outside, and each is tested for null before use.
void show(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

void show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// These names are the link to the scene: the shop panel binds its buy buttons by strings such as
// "muaxTimer5", so a name changed here has to change there as well.
muaDo2::muaDo2() {
  expose("muaxTimer5", &muaDo2::muaxTimer5);
  expose("muaxTimer10", &muaDo2::muaxTimer10);
  expose("muaxTimer15", &muaDo2::muaxTimer15);
  expose("muaxMoneyx2", &muaDo2::muaxMoneyx2);
  expose("muaxMoneyx3", &muaDo2::muaxMoneyx3);
  expose("muaxMoneyx4", &muaDo2::muaxMoneyx4);
  expose("thongbao", &muaDo2::thongbao);
  expose("tatthongbao", &muaDo2::tatthongbao);
  expose("playClick", &muaDo2::playClick);
  expose("playnotClick", &muaDo2::playnotClick);
  expose("playTruTien", &muaDo2::playTruTien);
  expose("hienxTimer", &muaDo2::hienxTimer);
  expose("hienxMoney", &muaDo2::hienxMoney);
}

// Level, score and prices are written only here, so they keep these values until the next start;
// the owned counts and the coins are refreshed after each purchase attempt.
void muaDo2::start() {
  source = gameObject().getComponent<engine::AudioSource>();
  show(tongcap, ThongTin::layra(ThongTinDau::CapDo));
  show(tongdiem, ThongTin::layra(ThongTinDau::TongDiem));
  show(tongtien1, ThongTin::layra(ThongTinDau::TongTien));
  hienxTimer();
  hienxMoney();
  show(tientime5, hientienmuatime(5) + " xu");
  show(tientime10, hientienmuatime(10) + " xu");
  show(tientime15, hientienmuatime(15) + " xu");
  show(tienMoney4, hientienmuaxmoney(4) + " xu");
  show(tienMoney3, hientienmuaxmoney(3) + " xu");
  show(tienMoney2, hientienmuaxmoney(2) + " xu");
}

void muaDo2::hienxTimer() {
  show(hientime5, muatimer::layra(ViTriThoiGian::_5s));
  show(hientime10, muatimer::layra(ViTriThoiGian::_10s));
  show(hientime15, muatimer::layra(ViTriThoiGian::_15s));
  // Both refreshes rewrite the coins, because a purchase of either kind spends them but refreshes
  // only its own kind's counts.
  show(tongtien1, ThongTin::layra(ThongTinDau::TongTien));
}

void muaDo2::hienxMoney() {
  show(hienMoney2, muatien::layra(ViTriTien::x2));
  show(hienMoney3, muatien::layra(ViTriTien::x3));
  show(hienMoney4, muatien::layra(ViTriTien::x4));
  show(tongtien1, ThongTin::layra(ThongTinDau::TongTien));
}

// Equality is enough: 200 coins against a price of 200 gives true.
bool muaDo2::sosanhtime(int sogiay) {
  return ThongTin::layra(ThongTinDau::TongTien) >= tinhdiem::tinhtienmuatime(sogiay);
}

bool muaDo2::sosanhmoney(int sotien) {
  return ThongTin::layra(ThongTinDau::TongTien) >= tinhdiem::tinhtienmuaxmoney(sotien);
}

std::string muaDo2::hientienmuatime(int sogiay) { return std::to_string(tinhdiem::tinhtienmuatime(sogiay)); }

std::string muaDo2::hientienmuaxmoney(int sotien) {
  return std::to_string(tinhdiem::tinhtienmuaxmoney(sotien));
}

void muaDo2::muaxTimer5() { buyTime(5); }
void muaDo2::muaxTimer10() { buyTime(10); }
void muaDo2::muaxTimer15() { buyTime(15); }
void muaDo2::muaxMoneyx2() { buyMultiplier(2); }
void muaDo2::muaxMoneyx3() { buyMultiplier(3); }
void muaDo2::muaxMoneyx4() { buyMultiplier(4); }

void muaDo2::buyTime(int sogiay) {
  // Whatever is neither 5 nor 10 becomes Time15, so a new duration needs its own branch here; the
  // callers pass just 5, 10 and 15.
  buy(sogiay == 5 ? progress::Good::Time5 : sogiay == 10 ? progress::Good::Time10 : progress::Good::Time15);
  hienxTimer();
}

void muaDo2::buyMultiplier(int multiplier) {
  // Same pattern: 4 is matched by neither test and lands on MoneyX4.
  buy(multiplier == 2   ? progress::Good::MoneyX2
      : multiplier == 3 ? progress::Good::MoneyX3
                        : progress::Good::MoneyX4);
  hienxMoney();
}

// Gives feedback only. The labels are refreshed by the caller once this returns, whatever the
// outcome.
void muaDo2::buy(progress::Good good) {
  const progress::PurchaseResult result = progress::buy(good);
  using Outcome = progress::PurchaseResult::Outcome;
  // No default branch: an outcome added to the enum would pass without sound or message until it
  // gets a case.
  switch (result.outcome) {
    case Outcome::Bought:
      playClick();
      // Shows the price the purchase itself reports instead of working it out again.
      playTruTien(result.price);
      return;
    case Outcome::NotEnoughCoins:
      playnotClick();
      thongbao();
      engine::log("eo du tien");
      return;
    case Outcome::DamagedRecord:
      playnotClick();
      showRefusal(kDamagedText);
      engine::log("Purchase refused, a record file is damaged: " + result.detail);
      return;
    case Outcome::NotSaved:
      playnotClick();
      showRefusal(kNotSavedText);
      engine::log("Purchase not saved: " + result.detail);
      return;
  }
}

// One panel serves every refusal, so the text is set at each showing; otherwise an earlier reason
// would stay on it.
void muaDo2::showRefusal(const char* text) {
  if (panelthongbao) panelthongbao->setActive(true);
  show(textthongbao, text);
}

void muaDo2::thongbao() {
  if (panelthongbao) panelthongbao->setActive(true);
  show(textthongbao, "Không đủ xu để mua nhé!");
}

void muaDo2::tatthongbao() {
  if (panelthongbao) panelthongbao->setActive(false);
}

void muaDo2::playClick() {
  if (source) source->playOneShot(click);
}

void muaDo2::playnotClick() {
  if (source) source->playOneShot(cannotclick);
}

void muaDo2::playTruTien(int tien) {
  if (!trutien) return;
  // The text goes to the copy and the template stays as it was, so two quick purchases give two
  // pop-ups. A price of 500 reads " - 500 xu".
  engine::GameObject& copy = copyInPlace(engine(), *trutien);
  if (auto* text = copy.getComponentInChildren<engine::Text3D>())
    text->text = " - " + std::to_string(tien) + " xu";
}

// The two clip names are not listed; the shop panel's builder sets them directly.
void muaDo2::fields(engine::FieldVisitor& f) {
  f("muaxtienx2", muaxtienx2);
  f("muaxtienx3", muaxtienx3);
  f("muaxtienx4", muaxtienx4);
  f("muaxthoigian5", muaxthoigian5);
  f("muaxthoigian10", muaxthoigian10);
  f("muaxthoigian15", muaxthoigian15);
  f("hientime5", hientime5);
  f("hientime10", hientime10);
  f("hientime15", hientime15);
  f("hienMoney2", hienMoney2);
  f("hienMoney3", hienMoney3);
  f("hienMoney4", hienMoney4);
  f("tongcap", tongcap);
  f("tongtien1", tongtien1);
  f("tongdiem", tongdiem);
  f("tientime5", tientime5);
  f("tientime10", tientime10);
  f("tientime15", tientime15);
  f("tienMoney2", tienMoney2);
  f("tienMoney3", tienMoney3);
  f("tienMoney4", tienMoney4);
  f("panelthongbao", panelthongbao);
  f("textthongbao", textthongbao);
  f.optional("source", source);  // looked up at start
  f("trutien", trutien);
}
