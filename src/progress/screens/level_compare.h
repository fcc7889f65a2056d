// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Celebrates a level-up once: when its scene starts it compares the level in thongtin.txt with
// the level last celebrated (thongtin/info.txt) and, if the level is higher, copies its two
// templates and records the new level.

#include "engine/engine.h"

class LevelCompare : public engine::Behaviour<LevelCompare> {
 public:
  // The level-up animation and text; one copy of each per celebration, beside the template.
  engine::Ref<engine::GameObject> anilencap;
  engine::Ref<engine::GameObject> textcapdo;

  LevelCompare();
  void start() override { getCapdoInfo(); }
  // Creates info.txt as "0" when it is missing.
  void checkFileInfo();
  // The comparison. A first line of info.txt that is absent or not a decimal integer throws.
  void getCapdoInfo();
  void demo() {}
  void fields(engine::FieldVisitor& f) override { f("anilencap", anilencap)("textcapdo", textcapdo); }
};
