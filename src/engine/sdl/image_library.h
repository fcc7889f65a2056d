// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2_image, opened when the first picture has to be decoded. A warm start takes every picture
// from the raster cache and never loads it, nor the JPEG, TIFF and WebP libraries behind it.

#include <SDL_image.h>

#include <string>

namespace engine::sdl {

struct ImageLibrary {
  decltype(&::IMG_Load_RW) IMG_Load_RW = nullptr;
  decltype(&::IMG_LoadSizedSVG_RW) IMG_LoadSizedSVG_RW = nullptr;

  // The process's table, opened on the first call (from any thread); nullptr with `error` set
  // when the library cannot be loaded.
  static const ImageLibrary* get(std::string& error);
};

}  // namespace engine::sdl
