#include "games/spelling/game.h"

#include "games/spelling/flower_templates.h"
#include "games/spelling/scenes.h"
#include "shell/scene_names.h"

namespace spelling {

void registerScenes(engine::SceneRegistry& registry) {
  registry.add(std::string(scenes::vhtt), buildStart);
  registry.add(std::string(scenes::vhtt_play), buildPlay);
  registry.add(std::string(scenes::vhtt_end), buildEnd);
}

void registerTemplates(engine::Engine& e) { registerFlowerTemplates(e); }

}  // namespace spelling
