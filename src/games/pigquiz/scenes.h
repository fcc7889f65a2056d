// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pig quiz's scene builders and the resource names of its effect templates.

#include "engine/engine.h"

namespace pigquiz {

// Copies of these play once at the effect point and remove themselves.
inline constexpr const char* kHappyEffect = "PigQuiz/heoan";
inline constexpr const char* kSadEffect = "PigQuiz/heooi";

void buildStart(engine::Engine& e);
void buildPlay(engine::Engine& e);
void buildWin(engine::Engine& e);
void registerEffectTemplates(engine::Engine& e);

}  // namespace pigquiz
