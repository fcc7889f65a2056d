#pragma once
// The real-window back-end of the desktop program.

#include <memory>
#include <string>

#include "engine/backend.h"

namespace app {

// A window on the desktop; nullptr (with a message on standard error) when none can be opened.
// frameSeconds > 0 fixes every frame's time.
std::unique_ptr<engine::Backend> makeWindowBackend(const std::string& assetRoot, double frameSeconds);

}  // namespace app
