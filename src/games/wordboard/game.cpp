// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/game.h"

#include "games/wordboard/add_data.h"
#include "games/wordboard/scenes.h"
#include "games/wordboard/time2.h"
#include "shell/scene_names.h"

namespace wordboard {

void registerScenes(engine::SceneRegistry& registry) {
  registry.add(scenes::KNTT, buildStartScene);
  registry.add(scenes::PlayKNTT, buildBoardScene);
  registry.add(scenes::KQ, buildResultsScene);
}

void registerTemplates(engine::Engine& e) { registerHeartTemplate(e); }

// These statics outlive the scenes. A new board resets count but keeps diemkn, so without this
// reset uncredited pairs would carry over into the next results screen.
void resetState() {
  addData::count = 0;
  addData::diemkn = 0;
  Time2::Timer = 0;
}

}  // namespace wordboard
