// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard of the spelling play, as a desktop player expects it: typing a character taps the
// lowest falling flower that shows it (nothing happens when none does), Backspace presses the
// delete button and Tab the next button. Keys do nothing while the play is paused or the exit
// panel covers it, as presses do nothing then.
// The round takes one letter a frame from its mailbox, so characters typed within one frame are
// tapped one a frame, in order.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "games/spelling/text_manager.h"

class FlowerKeyboard : public engine::Behaviour<FlowerKeyboard> {
 public:
  engine::Ref<TextManager> round;
  engine::Ref<engine::GameObject> panelExit;  // while shown, the keys are the panel's

  void update() override;
  void fields(engine::FieldVisitor& f) override { f("round", round).optional("panelExit", panelExit); }

 private:
  std::vector<std::string> pending_;  // typed characters not tapped yet
};
