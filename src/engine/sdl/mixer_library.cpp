// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/mixer_library.h"

#include "engine/sdl/loaded_library.h"

namespace engine::sdl {

const MixerLibrary* MixerLibrary::get(std::string& error) {
  struct Loaded {
    LoadedLibrary library{FW_SDL2_MIXER_LIBRARY};
    MixerLibrary table;
    Loaded() {
#define FW_MIXER_BIND(name) FW_LIBRARY_BIND(library, table, name);
      FW_MIXER_FUNCTIONS(FW_MIXER_BIND)
#undef FW_MIXER_BIND
    }
  };
  // Initialised once, thread-safe, and never destroyed: an opening thread left behind at exit
  // may still be reading it.
  static const Loaded& loaded = *new Loaded;
  if (!loaded.library.ok()) {
    error = "the sound library did not load (" + loaded.library.error() + ")";
    return nullptr;
  }
  return &loaded.table;
}

}  // namespace engine::sdl
