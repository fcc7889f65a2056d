// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling game's scene builders.

#include "engine/engine.h"

namespace spelling {

void buildStart(engine::Engine& e);  // vhtt
void buildPlay(engine::Engine& e);   // vhtt-play
void buildEnd(engine::Engine& e);    // vhtt-end

}  // namespace spelling
