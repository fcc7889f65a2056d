// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window.h"

#include <cstdlib>
#include <iostream>

#include "engine/sdl/sdl_backend.h"
#include "speech/speech_runner.h"

namespace app {

namespace {
// The desktop entry's name (com.fernwick.Fernwick.desktop), which the window's class matches.
constexpr const char* kDesktopId = "com.fernwick.Fernwick";

// $XDG_CACHE_HOME/fernwick, or ~/.cache/fernwick.
std::string cacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/fernwick";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/fernwick";
  return {};
}

void tellNoWindow(const std::exception& ex) {
  std::cerr << "fernwick: cannot open a window: " << ex.what() << " (use --headless to run without one)\n";
}
}  // namespace

std::unique_ptr<engine::Backend> makeWindowBackend(const std::string& assetRoot, double frameSeconds,
                                                   int width, int height) {
  engine::SdlBackendOptions o;
  if (width > 0 && height > 0) {
    o.windowWidth = width;
    o.windowHeight = height;
  }
  o.assetRoot = assetRoot;
  o.windowClass = kDesktopId;
  o.iconFile = assetRoot + "/icon.bmp";
  o.fixedFrameSeconds = frameSeconds;
  if (const std::string cache = cacheFolder(); !cache.empty()) {
    o.rasterCache.folder = cache + "/pictures";
    o.fontAnswersFile = cache + "/fonts.tsv";
  }
  o.lastInProcess = true;
  // Speech is made on a thread of its own, which brings the voice up once the first frame is on
  // screen (see SdlBackendOptions::startHelpers). The browser build has no threads: it speaks on
  // the frame's thread (the default runner).
#ifndef __EMSCRIPTEN__
  speech::setRunner(speech::makeThreadedRunner());
#endif
  o.startHelpers = speech::preload;
  if (frameSeconds > 0) o.targetFps = static_cast<int>(1.0 / frameSeconds + 0.5);
#ifdef __EMSCRIPTEN__
  // The page paces the frames. Its pictures are kept in a folder of their own that the page keeps
  // in IndexedDB apart from the data folder (tools/web/site/pre.js) and reads whole at every
  // start: a small budget, which holds the home screen's pictures. The packed assets are
  // unpacked at every page load, so their times say nothing: they are known by their contents.
  // The page copies the folder by modification time, so an entry is not touched when it is used.
  o.targetFps = 0;
  o.rasterCache = {.folder = "/cache/pictures",
                   .budgetBytes = 8u << 20,
                   .keyByContents = true,
                   .texts = true,
                   .touchOnUse = false};
  o.fontAnswersFile.clear();
#endif
  try {
    return std::make_unique<engine::SdlBackend>(o);
  } catch (const std::exception& ex) {
    tellNoWindow(ex);
    return nullptr;
  }
}

bool runInWindow(const std::function<void()>& frames) {
  try {
    frames();
    return true;
  } catch (const engine::WindowError& ex) {
    tellNoWindow(ex);
    return false;
  }
}

}  // namespace app
