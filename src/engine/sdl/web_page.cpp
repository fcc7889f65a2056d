// The browser page's calls into the back-end (tools/web/shell.js calls them by name).
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

extern "C" {

// The page's history went back (a phone's back button): the game gets the back key, escape.
EMSCRIPTEN_KEEPALIVE void fw_web_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}
}
#endif
