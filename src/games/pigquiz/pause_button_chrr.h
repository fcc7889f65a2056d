// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pig quiz's pause button: freezes the field (time scale 0), pauses its own audio source,
// shows the pause panel and hides the controls of the field; a second press undoes it all.

#include "engine/audio_source.h"
#include "engine/engine.h"

class PauseButtonCHRR : public engine::Behaviour<PauseButtonCHRR> {
 public:
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::AudioSource> audio;  // the button's own audio source, taken at start
  // Hidden while paused: the answer buttons, the arrows, the speaker and the character.
  engine::Ref<engine::GameObject> btn1, btn2, btn3;
  engine::Ref<engine::GameObject> ten1, ten2, ten3, ten4;
  engine::Ref<engine::GameObject> loa, condau;

  PauseButtonCHRR() { expose("OnPauseButton", &PauseButtonCHRR::OnPauseButton); }
  void start() override;
  void OnPauseButton();
  void fields(engine::FieldVisitor& f) override;

 private:
  void showControls(bool on);
};
