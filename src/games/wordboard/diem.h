// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word board's earnings: the uncredited pairs turned into points and coins, credited to the
// player record, and shown beside the player's new totals.

#include "engine/engine.h"
#include "engine/ui.h"

class diem : public engine::Behaviour<diem> {
 public:
  engine::Ref<engine::Text> diemchoi;   // points of this play
  engine::Ref<engine::Text> tienchoi;   // coins of this play, without the item's bonus
  engine::Ref<engine::Text> tienbonus;  // bonus coins of the chosen coin item
  engine::Ref<engine::Text> tongdiem;   // total points after the credit
  engine::Ref<engine::Text> tongtien;   // total coins after the credit
  engine::Ref<engine::Text> cap;        // level after the credit
  // Says how many of the credited pairs were found on earlier boards; hidden when none were.
  engine::Ref<engine::Text> luottruoc;
  // Shown when the play could not be credited (may be left out).
  engine::Ref<engine::GameObject> thongbaoloi;

  void start() override;
  void fields(engine::FieldVisitor& f) override {
    f("diemchoi", diemchoi)("tienchoi", tienchoi)("tienbonus", tienbonus)("tongdiem", tongdiem)(
        "tongtien", tongtien)("cap", cap)("luottruoc", luottruoc);
    f.optional("thongbaoloi", thongbaoloi);
  }
};
