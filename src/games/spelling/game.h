// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling game of falling letter flowers: its start, play and results scenes.

#include "engine/engine.h"

namespace spelling {

// Adds the game's scenes to the registry.
void registerScenes(engine::SceneRegistry& registry);
// Adds the game's resource templates (loaded by name) to the engine.
void registerTemplates(engine::Engine& e);
// Puts every class-wide field of the game back to its first value, as in a new process. The
// scenes share them and some outlive a play on purpose, so the game itself never calls this:
// it is for tests and tools that run many plays in one process. A new class-wide field is
// added here too (a test checks that each one is).
void resetState();

}  // namespace spelling
