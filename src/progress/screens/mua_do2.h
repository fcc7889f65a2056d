// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shop's script: shows level, score, coins, owned items and prices, and buys one item per
// press of a buy button. Every display and check reads the record files at that moment.

#include <string>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "progress/purchase.h"

class muaDo2 : public engine::Behaviour<muaDo2> {
 public:
  // The buy buttons, bound by the scene to the buy operations; never read.
  engine::Ref<engine::Button> muaxtienx2, muaxtienx3, muaxtienx4;
  engine::Ref<engine::Button> muaxthoigian5, muaxthoigian10, muaxthoigian15;
  // Owned counts.
  engine::Ref<engine::Text> hientime5, hientime10, hientime15;
  engine::Ref<engine::Text> hienMoney2, hienMoney3, hienMoney4;
  // Level, total coins, total score.
  engine::Ref<engine::Text> tongcap, tongtien1, tongdiem;
  // Prices ("N xu").
  engine::Ref<engine::Text> tientime5, tientime10, tientime15;
  engine::Ref<engine::Text> tienMoney2, tienMoney3, tienMoney4;
  // The message shown when a purchase is refused.
  engine::Ref<engine::GameObject> panelthongbao;
  engine::Ref<engine::Text> textthongbao;
  // Clips for an accepted and a refused purchase, played on `source`.
  std::string click, cannotclick;
  // The audio source of the shop's own object, looked up at start.
  engine::Ref<engine::AudioSource> source;
  // Carries a 3D text; one copy per purchase shows the coins spent.
  engine::Ref<engine::GameObject> trutien;

  muaDo2();
  // Fills every label.
  void start() override;

  // Owned counts of one kind, and the total coins.
  void hienxTimer();
  void hienxMoney();
  // Whether the coins pay for a time bonus of `sogiay` seconds, or for multiplier `sotien`.
  bool sosanhtime(int sogiay);
  bool sosanhmoney(int sotien);
  // Prices as decimal text.
  std::string hientienmuatime(int sogiay);
  std::string hientienmuaxmoney(int sotien);

  void muaxTimer5();
  void muaxTimer10();
  void muaxTimer15();
  void muaxMoneyx2();
  void muaxMoneyx3();
  void muaxMoneyx4();

  void thongbao();
  void tatthongbao();
  void playClick();
  void playnotClick();
  // A copy of `trutien` beside it, reading " - <tien> xu".
  void playTruTien(int tien);

  void fields(engine::FieldVisitor& f) override;

  // The refusal panel's texts when a purchase cannot be made for another reason than the coins.
  static constexpr const char* kNotSavedText = "Không lưu được nên chưa mua. Xu của bạn vẫn còn nguyên!";
  static constexpr const char* kDamagedText = "Dữ liệu bị hỏng. Hãy vào Kiểm tra thiết bị và bấm Sửa!";

 private:
  void buyTime(int sogiay);
  void buyMultiplier(int multiplier);
  // One purchase (all or nothing), with its sound, pop-up or refusal panel.
  void buy(progress::Good good);
  void showRefusal(const char* text);
};
