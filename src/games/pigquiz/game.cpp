// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pigquiz/game.h"

#include "games/pigquiz/play_g1.h"
#include "games/pigquiz/player_controller.h"
#include "games/pigquiz/scenes.h"
#include "games/pigquiz/start_g1.h"
#include "shell/scene_names.h"

namespace pigquiz {

// Connects the pig quiz to the engine: its three scenes with their builders, its effect templates,
// and the reset of its class-wide state.
void registerScenes(engine::SceneRegistry& registry) {
  registry.add(scenes::start_CHRR, buildStart);
  registry.add(scenes::play_CHRR, buildPlay);
  registry.add(scenes::win_CHRR, buildWin);
}

void registerTemplates(engine::Engine& e) { registerEffectTemplates(e); }

// These fields are static and outlive the scenes, so destroying a scene does not reset them.
void resetState() {
  Start_G1::socauhoi = 5;
  Play_G1::lw.clear();
  Play_G1::checkds = {};
  Play_G1::socauhoi = 5;
  Play_G1::sodapandung = 0;
  Play_G1::sodung = 0;
  PlayerController::dapandung = 0;
}

}  // namespace pigquiz
