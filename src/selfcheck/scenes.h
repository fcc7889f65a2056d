// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device check screen "KTSB", reached from the menu's star.

#include "engine/engine.h"

namespace selfcheck {

void buildKTSB(engine::Engine& e);
void registerSelfCheckScenes(engine::SceneRegistry& scenes);

}  // namespace selfcheck
