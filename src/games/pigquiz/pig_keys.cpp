// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/pig_keys.h"

// Maps keys to button clicks: update polls the keys each frame and press forwards a hit to the
// button, so the game logic stays with the buttons' own handlers.
void PigQuizKeys::fields(engine::FieldVisitor& f) {
  f("left", left)("right", right)("up", up)("down", down)("speaker", speaker);
  f("answer1", answer1)("answer2", answer2)("answer3", answer3);
}

void PigQuizKeys::update() {
  engine::Engine& e = engine();
  if (e.getKeyDownOrRepeat("left")) press(left);
  if (e.getKeyDownOrRepeat("right")) press(right);
  if (e.getKeyDownOrRepeat("up")) press(up);
  if (e.getKeyDownOrRepeat("down")) press(down);
  // From here on a held key does not repeat, so holding 1 does not go on to answer the next
  // question.
  if (e.getKeyDown("space")) press(speaker);
  if (e.getKeyDown("1") || e.getKeyDown("keypad 1")) press(answer1);
  if (e.getKeyDown("2") || e.getKeyDown("keypad 2")) press(answer2);
  if (e.getKeyDown("3") || e.getKeyDown("keypad 3")) press(answer3);
}

void PigQuizKeys::press(const engine::Ref<engine::Button>& button) {
  // The reference is tested first because the other tests read through it.
  if (button && button->gameObject().activeInHierarchy() && button->interactable && button->enabled())
    button->click();
}
