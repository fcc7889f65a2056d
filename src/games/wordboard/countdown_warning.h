// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the countdown label red for the last seconds of a board, so that a player busy with the
// buttons notices the time running out.

#include "engine/engine.h"
#include "engine/ui.h"

namespace wordboard {

class CountdownWarning : public engine::Behaviour<CountdownWarning> {
 public:
  engine::Ref<engine::Text> countdownText;
  engine::Color calm;
  engine::Color warning{0.85f, 0.16f, 0.2f, 1};
  int fromSeconds = 10;

  void update() override;
  void fields(engine::FieldVisitor& f) override { f("countdownText", countdownText); }
};

}  // namespace wordboard
