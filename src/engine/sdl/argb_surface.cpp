// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/argb_surface.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace engine::sdl {

// Copies pictures between SDL surfaces and tightly packed 32-bit rows. SDL may pad its rows, so
// the copies step by pitch on the SDL side and by width on the raster side. On failure toArgb()
// leaves out unchanged; the surface from surfaceOf() belongs to the caller.
bool toArgb(SDL_Surface* s, CachedRaster& out) {
  // Widening one factor first keeps the product out of int arithmetic.
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(s->w) * s->h);
  if (SDL_ISPIXELFORMAT_INDEXED(s->format->format)) {
    // Palette pictures go through a converted copy: the direct conversion takes no palette.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!c) return false;
    // At width 3 a packed row is 12 bytes; with a pitch of 16, the last 4 bytes of the SDL row are
    // skipped.
    for (int y = 0; y < c->h; ++y)
      std::memcpy(argb.data() + static_cast<std::size_t>(y) * c->w,
                  static_cast<const Uint8*>(c->pixels) + y * c->pitch, static_cast<std::size_t>(c->w) * 4);
    SDL_FreeSurface(c);
  } else if (SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                               argb.data(), s->w * 4) != 0) {
    return false;
  }
  out.width = s->w;
  out.height = s->h;
  out.argb = std::move(argb);
  return true;
}

SDL_Surface* surfaceOf(const CachedRaster& raster) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, raster.width, raster.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  // Expects argb to hold at least width times height pixels.
  for (int y = 0; y < raster.height; ++y)
    std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                raster.argb.data() + static_cast<std::size_t>(y) * raster.width,
                static_cast<std::size_t>(raster.width) * 4);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return s;
}

}  // namespace engine::sdl
