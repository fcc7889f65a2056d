// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/meaning/game.h"

#include "games/meaning/play_g.h"
#include "games/meaning/scenes.h"
#include "games/meaning/score_board_spdd.h"
#include "games/meaning/start_g.h"
#include "shell/scene_names.h"

namespace meaning {

void registerScenes(engine::SceneRegistry& registry) {
  registry.add(scenes::start_spdd, buildStartSpdd);
  registry.add(scenes::play_SPDD, buildPlaySpdd);
  registry.add(scenes::win_SPDD, buildWinSpdd);
}

// The quiz's effects are templates of its scenes; nothing is loaded by resource name.
void registerTemplates(engine::Engine&) {}

void resetState() {
  Start_G::socauhoi = 5;
  Start_G::sotien = 0;
  Play_G::socauhoi = 5;
  Play_G::sotien = 0;
  Play_G::socaudung = 0;
  Play_G::lw.clear();
  Play_G::luotchoi = 0;
  ScoreBoardSPDD::luotdathanhtoan = 0;
}

}  // namespace meaning
