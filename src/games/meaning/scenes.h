// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenes of the meaning quiz: setup, play and results.

#include "engine/engine.h"

namespace meaning {

void buildStartSpdd(engine::Engine& e);
void buildPlaySpdd(engine::Engine& e);
void buildWinSpdd(engine::Engine& e);

}  // namespace meaning
