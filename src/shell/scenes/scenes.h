// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app shell's scenes.

#include "engine/engine.h"
#include "kit/kit.h"

namespace shell {

void buildInfo(engine::Engine& e);
void buildMenu(engine::Engine& e);
void buildGuide(engine::Engine& e);
void buildStartMain(engine::Engine& e);
void buildStory(engine::Engine& e);

void registerShellScenes(engine::SceneRegistry& scenes);

}  // namespace shell
