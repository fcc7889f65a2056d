// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word board's results: the win or the lose picture, and the way on.

#include "engine/engine.h"

class KQ : public engine::Behaviour<KQ> {
 public:
  engine::Ref<engine::GameObject> win, aniwin;    // shown after all ten pairs
  engine::Ref<engine::GameObject> lose, anilose;  // shown otherwise

  KQ() {
    expose("ChoiLai", &KQ::ChoiLai);
    expose("ThoatGame", &KQ::ThoatGame);
    expose("Home", &KQ::Home);
  }
  void start() override;
  // Each opens its scene at once: the start screen again, the game menu, the home screen.
  void ChoiLai();
  void ThoatGame();
  void Home();
  void fields(engine::FieldVisitor& f) override {
    f("win", win)("aniwin", aniwin)("lose", lose)("anilose", anilose);
  }
};
