// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/ttf_library.h"

#include "engine/sdl/loaded_library.h"

namespace engine::sdl {

// Loads the font library at most once per process: the first call builds a static that opens it
// and fills the function table, and later calls report that same result, even a failure.
const TtfLibrary* TtfLibrary::get(std::string& error) {
  struct Loaded {
    LoadedLibrary library{FW_SDL2_TTF_LIBRARY};
    TtfLibrary table;
    Loaded() {
#define FW_TTF_BIND(name) FW_LIBRARY_BIND(library, table, name);
      FW_TTF_FUNCTIONS(FW_TTF_BIND)
#undef FW_TTF_BIND
    }
  };
  static const Loaded loaded;  // initialised once, thread-safe
  if (!loaded.library.ok()) {
    error = "the font library did not load (" + loaded.library.error() + ")";
    return nullptr;
  }
  return &loaded.table;
}

}  // namespace engine::sdl
