// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pauses and resumes the meaning quiz: the time scale stops the countdown and the buttons'
// motion, and the answer buttons are hidden so that no answer can be given meanwhile.

#include "engine/engine.h"

class PauseButtonSPDD : public engine::Behaviour<PauseButtonSPDD> {
 public:
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> btn1, btn2, btn3, btn4, btn5;  // the answer buttons

  PauseButtonSPDD() { expose("OnPauseButton", &PauseButtonSPDD::OnPauseButton); }
  void OnPauseButton();
  void fields(engine::FieldVisitor& f) override {
    f("pausePanel", pausePanel)("btn1", btn1)("btn2", btn2)("btn3", btn3)("btn4", btn4)("btn5", btn5);
  }

 private:
  void showButtons(bool on);
};
