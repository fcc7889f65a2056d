// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/image_library.h"

#include "engine/sdl/loaded_library.h"

namespace engine::sdl {

// Fills one table of SDL2_image functions on the first call and hands out that same table
// afterwards; a failed load is kept too, so later calls report the same error without retrying.
const ImageLibrary* ImageLibrary::get(std::string& error) {
  struct Loaded {
    LoadedLibrary library{FW_SDL2_IMAGE_LIBRARY};
    ImageLibrary table;
    Loaded() {
      FW_LIBRARY_BIND(library, table, IMG_Load_RW);
      FW_LIBRARY_BIND(library, table, IMG_LoadSizedSVG_RW);
    }
  };
  static const Loaded loaded;  // initialised once, thread-safe
  if (!loaded.library.ok()) {
    error = "the picture library did not load (" + loaded.library.error() + ")";
    return nullptr;
  }
  return &loaded.table;
}

}  // namespace engine::sdl
