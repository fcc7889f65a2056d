// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <exception>
#include <iostream>
#endif

namespace app {

#ifndef __EMSCRIPTEN__

void runFrames(std::function<bool()> frame) {
  while (frame()) {
  }
}

#else

namespace {

std::function<bool()>& current() {
  static auto* frame = new std::function<bool()>;  // lives as long as the page
  return *frame;
}

// The page measures each callback and keeps the data folder saved (tools/web/site/pre.js): it is told when a
// frame starts and ends, and when the game has ended.
void oneFrame() {
  EM_ASM({
    if (Module.fwFrameStart) Module.fwFrameStart();
  });
  bool running = false;
  try {
    running = current()();
  } catch (const std::exception& ex) {
    std::cerr << "fernwick: " << ex.what() << "\n";
  }
  EM_ASM({
    if (Module.fwFrameEnd) Module.fwFrameEnd();
  });
  if (!running) {
    emscripten_cancel_main_loop();
    current() = nullptr;
    EM_ASM({
      if (Module.fwGameEnded) Module.fwGameEnded();
    });
  }
}

}  // namespace

void runFrames(std::function<bool()> frame) {
  current() = std::move(frame);
  // Paced by the browser (0: at its display rate); the call returns at once.
  emscripten_set_main_loop(oneFrame, 0, 0);
}

#endif

}  // namespace app
