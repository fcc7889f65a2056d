#include "games/meaning/pause_button_spdd.h"

void PauseButtonSPDD::showButtons(bool on) {
  for (auto* b : {&btn1, &btn2, &btn3, &btn4, &btn5})
    if (*b) (*b)->setActive(on);
}

void PauseButtonSPDD::OnPauseButton() {
  engine::Engine& e = engine();
  if (e.timeScale() == 1) {
    e.setTimeScale(0);
    if (pausePanel) pausePanel->setActive(true);
    showButtons(false);
  } else if (e.timeScale() == 0) {
    e.setTimeScale(1);
    if (pausePanel) pausePanel->setActive(false);
    showButtons(true);
  }
}
