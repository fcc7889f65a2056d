#include "progress/screens/mua_do2.h"

#include <cstdint>

#include "engine/log.h"
#include "progress/record_files.h"
#include "progress/screens/template_copy.h"
#include "progress/tinhdiem.h"

namespace {

void show(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

void show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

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
  show(tongtien1, ThongTin::layra(ThongTinDau::TongTien));
}

void muaDo2::hienxMoney() {
  show(hienMoney2, muatien::layra(ViTriTien::x2));
  show(hienMoney3, muatien::layra(ViTriTien::x3));
  show(hienMoney4, muatien::layra(ViTriTien::x4));
  show(tongtien1, ThongTin::layra(ThongTinDau::TongTien));
}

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
  buy(sogiay == 5 ? progress::Good::Time5 : sogiay == 10 ? progress::Good::Time10 : progress::Good::Time15);
  hienxTimer();
}

void muaDo2::buyMultiplier(int multiplier) {
  buy(multiplier == 2 ? progress::Good::MoneyX2
                      : multiplier == 3 ? progress::Good::MoneyX3 : progress::Good::MoneyX4);
  hienxMoney();
}

void muaDo2::buy(progress::Good good) {
  const progress::PurchaseResult result = progress::buy(good);
  using Outcome = progress::PurchaseResult::Outcome;
  switch (result.outcome) {
    case Outcome::Bought:
      playClick();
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
  engine::GameObject& copy = copyInPlace(engine(), *trutien);
  if (auto* text = copy.getComponentInChildren<engine::Text3D>()) text->text = " - " + std::to_string(tien) + " xu";
}

void muaDo2::remap(const engine::CloneMap& m) {
  m.remap(muaxtienx2);
  m.remap(muaxtienx3);
  m.remap(muaxtienx4);
  m.remap(muaxthoigian5);
  m.remap(muaxthoigian10);
  m.remap(muaxthoigian15);
  m.remap(hientime5);
  m.remap(hientime10);
  m.remap(hientime15);
  m.remap(hienMoney2);
  m.remap(hienMoney3);
  m.remap(hienMoney4);
  m.remap(tongcap);
  m.remap(tongtien1);
  m.remap(tongdiem);
  m.remap(tientime5);
  m.remap(tientime10);
  m.remap(tientime15);
  m.remap(tienMoney2);
  m.remap(tienMoney3);
  m.remap(tienMoney4);
  m.remap(panelthongbao);
  m.remap(textthongbao);
  m.remap(source);
  m.remap(trutien);
}
