// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's calls into the back-end (tools/web/site/pre.js calls them by name).
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>

#include "engine/save_state.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"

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

// The sound as the page's tests see it: 0 whether a mixer device is open (1) or not (0); then
// what the mixer has taken from the speech channel: 1 its loudest sample and 2 its root mean
// square (fractions of full scale), 3 how many samples, 4 how many utterances have ended.
EMSCRIPTEN_KEEPALIVE double fw_web_sound(int what) {
  const auto level = engine::sdl::SdlAudio::speechLevel();
  switch (what) {
    case 0:
      return level.deviceOpen ? 1 : 0;
    case 1:
      return level.peak;
    case 2:
      return level.rms;
    case 3:
      return static_cast<double>(level.samples);
    case 4:
      return level.ended;
  }
  return 0;
}

// How many pictures were rasterized from their files so far (not found in the picture cache).
EMSCRIPTEN_KEEPALIVE double fw_web_pictures_rasterized() {
  return static_cast<double>(engine::sdl::SpriteCache::rasterizedInProcess());
}

// How many texts were made with the font so far (not found in memory or in the picture cache).
EMSCRIPTEN_KEEPALIVE double fw_web_texts_rendered() {
  return static_cast<double>(engine::sdl::TextCache::renderedInProcess());
}

// The page begins a copy of the data folder to IndexedDB: the number of the last change it holds.
EMSCRIPTEN_KEEPALIVE double fw_web_save_begin() { return static_cast<double>(engine::saveLedger().last()); }

// That copy has ended (ok = 1) or failed (ok = 0).
EMSCRIPTEN_KEEPALIVE void fw_web_save_done(double upTo, int ok) {
  engine::saveLedger().copied(static_cast<std::uint64_t>(upTo), ok != 0);
}
}
#endif
