// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting the portrait logical screen into a window of any pixel size: uniform scale, centred,
// with bars on the two sides that are left over.

#include "engine/backend.h"

namespace engine::sdl {

struct Letterbox {
  float scale = 1;                 // window pixels per logical pixel
  float offsetX = 0, offsetY = 0;  // window pixels from the top-left to the logical origin
  int pixelWidth = kScreenWidth, pixelHeight = kScreenHeight;  // the whole window

  static Letterbox fit(int pixelWidth, int pixelHeight);

  Vec2 toLogical(float pixelX, float pixelY) const;
  float pixelX(float logicalX) const { return offsetX + logicalX * scale; }
  float pixelY(float logicalY) const { return offsetY + logicalY * scale; }

  struct Rect {
    int x, y, w, h;
  };
  // The window pixels covered by the logical screen.
  Rect viewport() const;
};

}  // namespace engine::sdl
