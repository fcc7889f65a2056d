// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's calls into the back-end (tools/web/site/pre.js calls them by name).
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>

#include "engine/save_state.h"

extern "C" {

// The page's history went back (a phone's back button): the game's back key, escape, goes down
// (down = 1) and, a frame later so that the game sees it held, up (down = 0).
EMSCRIPTEN_KEEPALIVE void fw_web_back(int down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
}

// The page begins a copy of the data folder to IndexedDB: the number of the last change it holds.
EMSCRIPTEN_KEEPALIVE double fw_web_save_begin() { return static_cast<double>(engine::saveLedger().last()); }

// That copy has ended (ok = 1) or failed (ok = 0).
EMSCRIPTEN_KEEPALIVE void fw_web_save_done(double upTo, int ok) {
  engine::saveLedger().copied(static_cast<std::uint64_t>(upTo), ok != 0);
}
}
#endif
