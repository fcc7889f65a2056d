#include "games/meaning/game.h"

#include "games/meaning/scenes.h"
#include "shell/scene_names.h"

namespace meaning {

void registerScenes(engine::SceneRegistry& registry) {
  registry.add(scenes::start_spdd, buildStartSpdd);
  registry.add(scenes::play_SPDD, buildPlaySpdd);
  registry.add(scenes::win_SPDD, buildWinSpdd);
}

// The quiz's effects are templates of its scenes; nothing is loaded by resource name.
void registerTemplates(engine::Engine&) {}

}  // namespace meaning
