// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures between SDL surfaces and the raster cache's ARGB8888 rows.

#include "engine/sdl/raster_cache.h"

struct SDL_Surface;

namespace engine::sdl {

// The surface's pixels as ARGB8888 rows without padding; false when they cannot be read.
bool toArgb(SDL_Surface* s, CachedRaster& out);
// A blended ARGB8888 surface of the raster's pixels (null when out of memory).
SDL_Surface* surfaceOf(const CachedRaster& raster);

}  // namespace engine::sdl
