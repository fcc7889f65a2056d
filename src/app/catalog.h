#pragma once
// Every scene and resource template of the game.

#include "engine/engine.h"
#include "shell/scene_names.h"

namespace app {

// The scene the program opens first.
inline constexpr std::string_view kFirstScene = scenes::Info;

void registerScenes(engine::SceneRegistry& scenes);
void registerTemplates(engine::Engine& e);

}  // namespace app
