#include "games/wordboard/start_game.h"

#include "shell/loading.h"
#include "shell/scene_names.h"

void StartGame::StartGameKNTT() { loadNextLevel(std::string(scenes::PlayKNTT)); }

void StartGame::loadNextLevel(const std::string& scene) { startLoading(*this, ProgressBar, scene); }
