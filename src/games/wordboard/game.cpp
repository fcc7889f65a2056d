#include "games/wordboard/game.h"

#include "games/wordboard/scenes.h"
#include "shell/scene_names.h"

namespace wordboard {

void registerScenes(engine::SceneRegistry& registry) {
  registry.add(scenes::KNTT, buildStartScene);
  registry.add(scenes::PlayKNTT, buildBoardScene);
  registry.add(scenes::KQ, buildResultsScene);
}

void registerTemplates(engine::Engine& e) { registerHeartTemplate(e); }

}  // namespace wordboard
