#pragma once
// The spelling game of falling letter flowers: its start, play and results scenes.

#include "engine/engine.h"

namespace spelling {

// Adds the game's scenes to the registry.
void registerScenes(engine::SceneRegistry& registry);
// Adds the game's resource templates (loaded by name) to the engine.
void registerTemplates(engine::Engine& e);

}  // namespace spelling
