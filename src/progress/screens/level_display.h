// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Progress shown outside the games: the total coins and the level, and the level-up celebration.

#include "engine/engine.h"
#include "engine/ui.h"

// Shows the player's total coins in a label when its scene starts.
class SetTien : public engine::Behaviour<SetTien> {
 public:
  engine::Ref<engine::Text> textien;
  SetTien() { expose("hienTien", &SetTien::hienTien); }
  void start() override { hienTien(); }
  // Sets the label from thongtin.txt now (a screen that changes the coins calls it again).
  void hienTien();
  void fields(engine::FieldVisitor& f) override { f("textien", textien); }
};

// Shows "Cấp N", the player's level, in a label when its scene starts.
class SetCapDo : public engine::Behaviour<SetCapDo> {
 public:
  engine::Ref<engine::Text> textcap;
  void start() override;
  void fields(engine::FieldVisitor& f) override { f("textcap", textcap); }
};

// The level and coin badges at the top of a screen ("textcap", "textien"), and the level-up
// celebration (LevelCompare with its hidden templates "anilencap" and "textcapdo", on a canvas of
// its own that draws over the screen). The home screen and the menu carry them.
void addProgressBadges(engine::Engine& e, engine::GameObject& canvas);
