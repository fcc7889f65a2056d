#pragma once
// The word board's start screen: opens the board through the loading panel.

#include <string>

#include "engine/engine.h"

class StartGame : public engine::Behaviour<StartGame> {
 public:
  engine::Ref<engine::GameObject> ProgressBar;  // the loading panel

  StartGame() {
    expose("StartGameKNTT", &StartGame::StartGameKNTT);
    expose("loadNextLevel", &StartGame::loadNextLevel);
  }
  void StartGameKNTT();
  void loadNextLevel(const std::string& scene);
  void fields(engine::FieldVisitor& f) override { f("ProgressBar", ProgressBar); }
};
