#pragma once
// The word-matching board: its start, board and results scenes.

#include "engine/engine.h"

namespace wordboard {

// Adds the game's scenes to the registry.
void registerScenes(engine::SceneRegistry& registry);
// Adds the game's resource templates (loaded by name) to the engine.
void registerTemplates(engine::Engine& e);

}  // namespace wordboard
