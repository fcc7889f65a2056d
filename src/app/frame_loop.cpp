#include "app/frame_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <exception>
#include <iostream>
#endif

namespace app {

#ifndef __EMSCRIPTEN__

void runFrames(const std::function<bool()>& frame) {
  while (frame()) {
  }
}

#else

namespace {

const std::function<bool()>* current = nullptr;

// The page measures each callback and keeps the data folder saved (shell.js): it is told when a
// frame starts and ends, and when the game has ended.
void oneFrame() {
  EM_ASM({
    if (Module.fwFrameStart) Module.fwFrameStart();
  });
  bool running = false;
  try {
    running = (*current)();
  } catch (const std::exception& ex) {
    std::cerr << "fernwick: " << ex.what() << "\n";
  }
  EM_ASM({
    if (Module.fwFrameEnd) Module.fwFrameEnd();
  });
  if (!running) {
    emscripten_cancel_main_loop();
    EM_ASM({
      if (Module.fwGameEnded) Module.fwGameEnded();
    });
  }
}

}  // namespace

void runFrames(const std::function<bool()>& frame) {
  // The caller's frame stays alive: with simulate_infinite_loop the stack is not unwound.
  current = &frame;
  emscripten_set_main_loop(oneFrame, 0, 1);
}

#endif

}  // namespace app
