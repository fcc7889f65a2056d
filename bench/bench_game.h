// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's screen benchmarks share: a data folder of the benchmark's own beside the
// build's app package, and the whole game (every scene and template) in a hidden window drawn by
// the software renderer at 540 x 960, with a fixed frame clock so that every step lasts 1/60 s.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/catalog.h"
#include "device/scripted_host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"
#include "storage/path_app.h"

namespace bench {

// Points the host at the build's package and at the data folder temp/<name> (emptied first when
// `fresh`), with the platform log quiet. Whatever was opened in another folder (the word
// database, the learning record) is for the caller to forget.
inline std::filesystem::path useDataFolder(const char* name, bool fresh = false) {
  engine::platformLog().setEcho(false);
  const auto data = std::filesystem::temp_directory_path() / name;
  if (fresh) std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  auto host = std::make_unique<device::ScriptedHost>();
  host->setPersistentDataPath(data.string());
  host->setPackagePath(FERNWICK_PACKAGE_DIR);
  device::setHost(std::move(host));
  PathApp::reset();
  return data;
}

struct SoftwareGame {
  engine::SdlBackend backend;
  engine::SceneRegistry scenes;
  engine::Engine engine;

  SoftwareGame() : backend(options()), scenes(allScenes()), engine(backend, scenes, 1) {
    app::registerTemplates(engine);
  }

  // One frame drawn in full, as when something on the screen moves.
  void frame() {
    backend.requestRedraw();
    engine.step();
  }

 private:
  static engine::SdlBackendOptions options() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SdlBackendOptions o;
    o.assetRoot = std::string(FERNWICK_PACKAGE_DIR) + "/assets";
    o.hidden = true;
    o.targetFps = 0;
    o.fixedFrameSeconds = 1.0 / 60;
    return o;
  }
  static engine::SceneRegistry allScenes() {
    engine::SceneRegistry r;
    app::registerScenes(r);
    return r;
  }
};

}  // namespace bench
