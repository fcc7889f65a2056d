// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's countdown: the seconds left, then "TimeUp!" and the results scene.

#include <cstdint>

#include "engine/engine.h"
#include "engine/ui.h"

class Time2 : public engine::Behaviour<Time2> {
 public:
  engine::Ref<engine::Text> countdownText;
  // Seconds left in the current play; set when the board scene starts.
  static std::int32_t Timer;

  // The chosen time item's seconds (which uses it up) plus three times the level's seconds for
  // the board's pairs; then one second off per second of scaled time.
  void start() override;
  void update() override;
  engine::Routine LoseTime();
  void fields(engine::FieldVisitor& f) override { f("countdownText", countdownText); }

 private:
  engine::RoutineId loseTime_ = 0;
};
