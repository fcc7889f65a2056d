// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking at a running engine from outside: objects by name or path, labels, presses by label
// text, and a JSON snapshot of the loaded scenes. Used by the program's input scripts and tests.

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace engine {

// The label text of an object: its own Text or Text3D, else the first one below it.
std::optional<std::string> labelOf(const GameObject& object);
std::optional<Color> labelColorOf(const GameObject& object);

// The top-most active object that takes presses (a button or any pointer handler) and whose
// label, or a label below it, reads exactly `text`.
GameObject* findPressableByLabel(const Engine& engine, std::string_view text);

// {"scenes":[{"name":..., "objects":[{"path","name","tag","active","position":[x,y,z],
//  "label"?, "color"?: [r,g,b,a]}...]}], "timeScale":..., "frame":...}
std::string dumpJson(const Engine& engine);

}  // namespace engine
