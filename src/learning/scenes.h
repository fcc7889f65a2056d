// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics screen "ThongKe".

#include "engine/engine.h"
#include "shell/scene_names.h"

namespace learning {

void buildThongKe(engine::Engine& e);
void registerScenes(engine::SceneRegistry& registry);

}  // namespace learning
