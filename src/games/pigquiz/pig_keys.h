// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard of the pig field, for desktop players: the arrow keys press the four arrow
// buttons (one step per press, held keys repeating at the system's rate), the space bar presses
// the speaker and the keys 1 to 3 press the answer buttons. A key does what a tap on its button
// does, and nothing while the button is hidden (the pause hides them).

#include "engine/engine.h"
#include "engine/ui.h"

class PigQuizKeys : public engine::Behaviour<PigQuizKeys> {
 public:
  engine::Ref<engine::Button> left, right, up, down;
  engine::Ref<engine::Button> speaker;
  engine::Ref<engine::Button> answer1, answer2, answer3;

  void update() override;
  void fields(engine::FieldVisitor& f) override;

 private:
  void press(const engine::Ref<engine::Button>& button);
};
