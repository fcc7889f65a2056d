// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word board's scenes: the start screen with the item choice, the board with its countdown,
// and the results.

#include "engine/engine.h"

namespace wordboard {

// Resource name of the heart that a correct pair shows.
inline constexpr const char* kHeartTemplate = "KNTT/aniheart";

void buildStartScene(engine::Engine& e);    // KNTT
void buildBoardScene(engine::Engine& e);    // PlayKNTT
void buildResultsScene(engine::Engine& e);  // KQ
void registerHeartTemplate(engine::Engine& e);

}  // namespace wordboard
