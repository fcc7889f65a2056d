// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/meaning/pause_button_spdd.h"

#include "kit/pause.h"

void PauseButtonSPDD::showButtons(bool on) {
  for (auto* b : {&btn1, &btn2, &btn3, &btn4, &btn5})
    if (*b) (*b)->setActive(on);
}

void PauseButtonSPDD::OnPauseButton() {
  // The quiz's sounds are short: nothing to pause but the time.
  const kit::PauseChange change = kit::togglePause(engine(), pausePanel.get(), nullptr);
  if (change != kit::PauseChange::None) showButtons(change == kit::PauseChange::Resumed);
}
