// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word board's start screen: opens the board through the loading panel. A word database that
// cannot give the board its ten built-in rows would make a board that cannot be won: the screen
// then says so and does not start, so that no chosen item is used up.

#include <string>

#include "engine/engine.h"

class StartGame : public engine::Behaviour<StartGame> {
 public:
  engine::Ref<engine::GameObject> ProgressBar;  // the loading panel
  // Shown instead of starting when fewer than ten built-in rows can be read.
  engine::Ref<engine::GameObject> thongbaotu;

  StartGame() {
    expose("StartGameKNTT", &StartGame::StartGameKNTT);
    expose("loadNextLevel", &StartGame::loadNextLevel);
  }
  void start() override;
  void StartGameKNTT();
  void loadNextLevel(const std::string& scene);
  // Whether the built-in table gives a whole board (one row per pair).
  static bool enoughWords();
  void fields(engine::FieldVisitor& f) override { f("ProgressBar", ProgressBar)("thongbaotu", thongbaotu); }
};
