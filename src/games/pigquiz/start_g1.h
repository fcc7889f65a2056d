// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pig quiz start screen (scene start_CHRR): the player picks 5, 10 or 15 questions and the
// round opens through the loading panel. A word database with fewer than two different words
// cannot make a question with a wrong answer: the screen then says so and does not start.

#include <string>

#include "engine/engine.h"

class Start_G1 : public engine::Behaviour<Start_G1> {
 public:
  // The chosen number of questions; the round reads it when its scene starts.
  static inline int socauhoi = 5;
  // Different words the word database must offer before a round can start.
  static constexpr int kFewestWords = 2;

  // The loading panel.
  engine::Ref<engine::GameObject> ProgressBar;
  // The notice shown instead of starting when the words are too few.
  engine::Ref<engine::GameObject> thongbaotu;

  Start_G1();
  // Runs the screen at normal speed and checks the words.
  void start() override;

  void socau_5cau() { choose(5); }
  void socau_10cau() { choose(10); }
  void socau_15cau() { choose(15); }
  // Open the round with the choice as it stands.
  void open_Play_Game();
  void loadNextLevel();
  // The loading routine with the round's scene.
  engine::Routine LevelCoroutine();

  // Whether the word database offers enough different words for a round.
  static bool enoughWords();
  void fields(engine::FieldVisitor& f) override { f("ProgressBar", ProgressBar)("thongbaotu", thongbaotu); }

 private:
  void choose(int questions);
};
