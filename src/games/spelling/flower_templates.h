// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resource templates of the spelling game: one letter flower per character ("Pre/o97" for a),
// drawn ahead for both cases of the letters, space, hyphen and apostrophe; a plainer flower made
// on demand for any other character of a player's word (an accented letter, a digit); and the
// sounds and effects the round copies.

#include <string>

#include "engine/engine.h"

namespace spelling {

// Sound and effect templates: a copy plays or shows itself and goes away.
inline constexpr const char* kTapSound = "Sfx/flowertap";
inline constexpr const char* kRightSound = "Sfx/dung";
inline constexpr const char* kWrongSound = "Sfx/sai";
inline constexpr const char* kRightEffect = "Fx/anibongdung";
inline constexpr const char* kWrongEffect = "Fx/anibongsai";

// A flower's width and height, in world units: about a fifth of the screen's width.
inline constexpr float kFlowerSize = 1.15f;
// Flowers and effects draw over the play's world background.
inline constexpr int kFlowerSortingOrder = 10;
inline constexpr int kEffectSortingOrder = 20;

void registerFlowerTemplates(engine::Engine& e);

// The template of a character's flower, registering the on-demand flower first when the game has
// none drawn for it. nullptr only if the template cannot be built.
engine::GameObject* flowerTemplate(engine::Engine& e, const std::string& character);

}  // namespace spelling
