#pragma once
// Every scene and resource template of the game.

#include "engine/engine.h"

namespace app {

// The scene the program opens first.
inline constexpr const char* kFirstScene = "Info";

void registerScenes(engine::SceneRegistry& scenes);
void registerTemplates(engine::Engine& e);

}  // namespace app
