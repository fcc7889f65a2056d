// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's calls into the back-end (tools/web/site/pre.js calls them by name).
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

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
}
#endif
