// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/loaded_library.h"

#include <SDL.h>

namespace engine::sdl {

// Opens a shared library through SDL and looks up its functions by name.
LoadedLibrary::LoadedLibrary(const std::string& file) {
#ifdef __EMSCRIPTEN__
  (void)file;  // linked in (FW_LIBRARY_BIND)
#else
  handle_ = SDL_LoadObject(file.c_str());
  if (!handle_) error_ = SDL_GetError();
#endif
}

void* LoadedLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  void* fn = SDL_LoadFunction(handle_, name);
  // Keeps the first failure; later successful lookups do not clear it, so ok() stays false.
  if (!fn && error_.empty()) error_ = SDL_GetError();
  return fn;
}

}  // namespace engine::sdl
