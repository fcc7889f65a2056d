#include "app/window.h"

#include <iostream>

#include "engine/sdl/sdl_backend.h"

namespace app {

std::unique_ptr<engine::Backend> makeWindowBackend(const std::string& assetRoot, double frameSeconds) {
  engine::SdlBackendOptions o;
  o.assetRoot = assetRoot;
  o.fixedFrameSeconds = frameSeconds;
  if (frameSeconds > 0) o.targetFps = static_cast<int>(1.0 / frameSeconds + 0.5);
  try {
    return std::make_unique<engine::SdlBackend>(o);
  } catch (const std::exception& ex) {
    std::cerr << "fernwick: cannot open a window: " << ex.what()
              << " (use --headless to run without one)\n";
    return nullptr;
  }
}

}  // namespace app
