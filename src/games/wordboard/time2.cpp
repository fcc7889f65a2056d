// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/time2.h"

#include <string>

#include "games/wordboard/add_data.h"
#include "progress/tinhdiem.h"
#include "shell/scene_names.h"

// Runs the countdown: start() sets Timer and launches LoseTime(), which takes one off per second,
// while update() shows the value and at zero stops the routine and loads the results.
std::int32_t Time2::Timer = 0;

void Time2::start() {
  Timer = tinhdiem::ThoiGianThemDaChon() + 3 * tinhdiem::ThoiGian1CauxSoCau(wordboard::kPairs);
  loseTime_ = startCoroutine(LoseTime());
}

engine::Routine Time2::LoseTime() {
  // Keeps the full starting time up for a second before the first step down.
  co_await engine::waitSeconds(1);
  while (true) {
    --Timer;
    co_await engine::waitSeconds(1);
  }
}

void Time2::update() {
  countdownText->text = std::to_string(Timer);
  if (Timer <= 0) {
    stopCoroutine(loseTime_);
    countdownText->text = "TimeUp!";
    engine().loadScene(scenes::KQ);
  }
}
