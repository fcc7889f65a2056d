// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real-window back-end of the desktop program.

#include <functional>
#include <memory>
#include <string>

#include "engine/backend.h"

namespace app {

// A window on the desktop, which opens with the first frame; nullptr (with a message on standard
// error) when the back-end cannot be made. frameSeconds > 0 fixes every frame's time; a width and
// height of 0 keep the portrait default.
std::unique_ptr<engine::Backend> makeWindowBackend(const std::string& assetRoot, double frameSeconds,
                                                   int width = 0, int height = 0);

// Runs `frames` (the game loop); when the window cannot be opened, says so on standard error and
// returns false.
bool runInWindow(const std::function<void()>& frames);

}  // namespace app
