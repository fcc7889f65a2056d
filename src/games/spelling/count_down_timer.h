// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling play's countdown: the round's words times the per-word time of the player's level
// (scaled by tileVHTT), plus the time bonus chosen before the play, which this uses up. When the
// time is below 0 the results open.

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"

class CountDownTimer : public engine::Behaviour<CountDownTimer> {
 public:
  static inline float tileVHTT = 2.0f;

  engine::Ref<engine::Text> cntdowntimer;  // whole seconds left
  float thoigian = 0;                      // seconds left
  float thoigianthem = 0;                  // seconds of the chosen time bonus
  engine::Ref<engine::AudioSource> audio;  // the timer's own source, stopped at the end
  int soluongtu = 0;                       // words of the round

  CountDownTimer() { expose("DemNguoc", &CountDownTimer::DemNguoc); }
  void start() override;
  void update() override { DemNguoc(); }
  void DemNguoc();
  void fields(engine::FieldVisitor& f) override { f("cntdowntimer", cntdowntimer).optional("audio", audio); }

 private:
  bool running_ = false;
};
