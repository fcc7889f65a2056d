// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of templates that live hidden in a screen's panel tree.

#include "engine/engine.h"

// A shown copy of `tpl` beside it: under the same parent, at the template's own local position,
// rotation and scale. (A copy at the top of the scene would leave the panel's units behind.)
engine::GameObject& copyInPlace(engine::Engine& e, const engine::GameObject& tpl);
