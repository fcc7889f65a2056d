#pragma once
// The real-window back-end of the desktop program.

#include <memory>
#include <string>

#include "engine/backend.h"

namespace app {

// A window on the desktop; nullptr (with a message on standard error) when none can be opened.
// frameSeconds > 0 fixes every frame's time; a width and height of 0 keep the portrait default.
std::unique_ptr<engine::Backend> makeWindowBackend(const std::string& assetRoot, double frameSeconds,
                                                   int width = 0, int height = 0);

}  // namespace app
