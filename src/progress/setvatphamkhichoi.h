// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item-choice panel shown before a play: picks one owned time bonus and one owned coin
// multiplier for the next play (setvatpham.txt) and marks the picked item of each kind. The
// static operations spend a pick; the economy rules call them when a play uses it.

#include <string>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "progress/record_files.h"

class setvatphamkhichoi : public engine::Behaviour<setvatphamkhichoi> {
 public:
  // The last time bonus and the last multiplier pressed on the panel (diagnostics only).
  static inline int thoigianset = 0;
  static inline int tienxset = 1;

  // Markers shown on the picked multiplier and the picked time bonus.
  engine::Ref<engine::GameObject> tienx2, tienx3, tienx4;
  engine::Ref<engine::GameObject> thoigian5, thoigian10, thoigian15;
  // The message shown when a pick is refused.
  engine::Ref<engine::GameObject> panelthongbao;
  engine::Ref<engine::Text> textthongbao;
  // Clips for an accepted and a refused pick, played on `source`.
  std::string click, cannotclick;
  // The audio source of the panel's own object, looked up at start.
  engine::Ref<engine::AudioSource> source;

  setvatphamkhichoi();
  // Both refresh the markers from setvatpham.txt, so a pick spent or edited elsewhere shows.
  void start() override;
  void update() override;

  // Picks: refused (message, refusal sound, no change) when none of the item is owned.
  void chontimer5();
  void chontimer10();
  void chontimer15();
  void chontienx2();
  void chontienx3();
  void chontienx4();

  void thongbao();
  void tatthongbao();
  void playClick();
  void playnotClick();

  void fields(engine::FieldVisitor& f) override;

  // Uses up one multiplier of value a: its owned count in muatien.txt drops by 1 if it is at
  // least 1; any other value changes nothing. muatien.txt is rewritten in every case.
  static void truxtiensaukhix(BonusTien a);
  // Uses up one time bonus of a seconds: its owned count in muatimer.txt drops by 1, with no
  // floor at 0; any other value (0 included) changes nothing. muatimer.txt is rewritten always.
  static void truxtimesaukhix(ThemThoiGian a);
  // Resets the chosen multiplier: setvatpham.txt becomes (1, its current line 2).
  static void defaulttien();
  // Resets the chosen time bonus: setvatpham.txt becomes (its current line 1, 0).
  static void defaultimer();

 private:
  void pickTime(int seconds, ViTriThoiGian owned);
  void pickMultiplier(int multiplier, ViTriTien owned);
  void showMarkers();
};
