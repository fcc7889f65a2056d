#pragma once
// The app shell's scenes.

#include "engine/engine.h"
#include "shell/kit.h"

namespace shell {

void buildInfo(engine::Engine& e);
void buildMenu(engine::Engine& e);
void buildGuide(engine::Engine& e);
void buildStartMain(engine::Engine& e);

// Level and coin badges at the top of a screen (the progress displays).
void addProgressBadges(engine::Engine& e, engine::GameObject& canvas);

void registerShellScenes(engine::SceneRegistry& scenes);

}  // namespace shell
