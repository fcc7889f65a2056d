#include "games/pigquiz/game.h"

#include "games/pigquiz/scenes.h"
#include "shell/scene_names.h"

namespace pigquiz {

void registerScenes(engine::SceneRegistry& registry) {
  registry.add(scenes::start_CHRR, buildStart);
  registry.add(scenes::play_CHRR, buildPlay);
  registry.add(scenes::win_CHRR, buildWin);
}

void registerTemplates(engine::Engine& e) { registerEffectTemplates(e); }

}  // namespace pigquiz
