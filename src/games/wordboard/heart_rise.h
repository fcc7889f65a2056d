// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heart of a correct pair: it pops up, drifts a little upward while it fades, and removes
// itself, all within the strip below the board so that it never hides a button.

#include "engine/engine.h"

namespace wordboard {

class HeartRise : public engine::Behaviour<HeartRise> {
 public:
  float seconds = 1.2f;
  float rise = 0.45f;  // world units over its life

  void start() override { startCoroutine(Rise()); }
  engine::Routine Rise();
};

}  // namespace wordboard
