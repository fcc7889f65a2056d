// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every scene and resource template of the game.

#include "engine/engine.h"
#include "shell/scene_names.h"

namespace app {

// The scene the program opens first.
inline constexpr std::string_view kFirstScene = scenes::Info;

void registerScenes(engine::SceneRegistry& scenes);
void registerTemplates(engine::Engine& e);

// The state that outlives scenes, back to a new process's, for tests and tools that run many
// plays in one process (the program itself never calls these):
// every game's class-wide fields (each game's resetState);
void resetGames();
// and the process-wide pieces: the host (a desktop one again on next use), the app data folder,
// the word database connection, the learning record, the sound volume's list of sources and the
// item choice's kept values.
void resetProcess();

}  // namespace app
