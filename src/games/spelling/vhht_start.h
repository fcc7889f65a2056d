// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling game's start screen: the player picks how many words to play (5, 10 or 15) and
// the play scene opens through the loading panel. The choice stays for the life of the process.

#include "engine/engine.h"

class vhht_start : public engine::Behaviour<vhht_start> {
 public:
  static inline int chonsoluong = 0;  // the chosen number of words; 0 until the first choice

  engine::Ref<engine::GameObject> ProgressBar;  // the loading panel
  // The message shown instead of starting when the word database has no word to play.
  engine::Ref<engine::GameObject> panelkhongcotu;

  vhht_start();
  void start() override;

  void btn5() { choose(5); }
  void btn10() { choose(10); }
  void btn15() { choose(15); }
  // Opens the play scene with the last choice.
  void loadNextLevel();
  void LevelCoroutine();
  // Closes the no-word message.
  void tatthongbao();
  void fields(engine::FieldVisitor& f) override;

 private:
  void choose(int words);
};
