#pragma once
// The meaning quiz: its setup, play and results scenes.

#include "engine/engine.h"

namespace meaning {

// Adds the game's scenes to the registry.
void registerScenes(engine::SceneRegistry& registry);
// Adds the game's resource templates (loaded by name) to the engine.
void registerTemplates(engine::Engine& e);

}  // namespace meaning
