// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells the player, once, what the learning record could not do: answers that were not stored,
// a damaged record set aside. A results screen carries it; the play and its credit are not
// touched by it.

#include "engine/engine.h"
#include "engine/ui.h"

class ThongBaoHocTap : public engine::Behaviour<ThongBaoHocTap> {
 public:
  engine::Ref<engine::GameObject> thongbao;  // the panel, hidden until there is something to tell
  engine::Ref<engine::Text> noidung;         // its message

  ThongBaoHocTap() { expose("tatThongBao", &ThongBaoHocTap::tatThongBao); }
  // Takes what the record has not told yet and shows it.
  void start() override;
  void tatThongBao();
  void fields(engine::FieldVisitor& f) override { f("thongbaohoctap", thongbao)("noidunghoctap", noidung); }
};

namespace learning {
// The hidden panel "thongbaohoctap" with its message and confirm button, on a results screen's
// canvas; build it last, so that it covers the screen.
void addRecordNotice(engine::Engine& e, engine::GameObject& canvas);
}  // namespace learning
