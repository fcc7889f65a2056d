// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Removes its object a set time after the object starts (scaled time, so a pause holds it).

#include "engine/engine.h"

class RemoveAfter : public engine::Behaviour<RemoveAfter> {
 public:
  float seconds = 2.5f;
  void start() override { startCoroutine(removal()); }

 private:
  engine::Routine removal();
};
