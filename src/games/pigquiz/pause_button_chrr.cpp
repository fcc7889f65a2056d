// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/pause_button_chrr.h"

#include "engine/log.h"
#include "kit/pause.h"

// Turns a press of the pause button into a change of the field's controls. kit::togglePause does
// the switching and reports what happened, and showControls follows that report. The audio source
// is optional here because start looks it up and accepts that there is none.
void PauseButtonCHRR::fields(engine::FieldVisitor& f) {
  f("pausePanel", pausePanel)("btn1", btn1)("btn2", btn2)("btn3", btn3);
  f("ten1", ten1)("ten2", ten2)("ten3", ten3)("ten4", ten4)("loa", loa)("condau", condau);
  f.optional("audio", audio);
}

void PauseButtonCHRR::start() {
  audio = gameObject().getComponent<engine::AudioSource>();
  if (!audio)
    engine::log("PauseButtonCHRR: no audio source on \"" + gameObject().name() + "\"; going on without it");
}

void PauseButtonCHRR::OnPauseButton() {
  const kit::PauseChange change = kit::togglePause(engine(), pausePanel.get(), audio.get());
  // None leaves the controls as they are; otherwise they show only after a resume.
  if (change != kit::PauseChange::None) showControls(change == kit::PauseChange::Resumed);
}

void PauseButtonCHRR::showControls(bool on) {
  for (auto* r : {&btn1, &btn2, &btn3, &condau, &ten1, &ten2, &ten3, &ten4, &loa})
    if (*r) (*r)->setActive(on);
}
