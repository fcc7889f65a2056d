// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

// Computes the largest centred placement of the logical screen in a window and maps window pixels
// back to it. fit() raises each side to at least 1, which keeps the scale that toLogical() divides
// by above zero.
Letterbox Letterbox::fit(int pixelWidth, int pixelHeight) {
  Letterbox box;
  box.pixelWidth = std::max(pixelWidth, 1);
  box.pixelHeight = std::max(pixelHeight, 1);
  box.scale = std::min(static_cast<float>(box.pixelWidth) / kScreenWidth,
                       static_cast<float>(box.pixelHeight) / kScreenHeight);
  box.offsetX = (box.pixelWidth - kScreenWidth * box.scale) / 2;
  box.offsetY = (box.pixelHeight - kScreenHeight * box.scale) / 2;
  return box;
}

Vec2 Letterbox::toLogical(float px, float py) const {
  return {(px - offsetX) / scale, (py - offsetY) / scale};
}

Letterbox::Rect Letterbox::viewport() const {
  const int x = static_cast<int>(std::lround(offsetX));
  const int y = static_cast<int>(std::lround(offsetY));
  // Rounds the far edge, not the width: offset 10.4 and width 100.2 give edges 10 and 111, so 101
  // pixels.
  const int w = static_cast<int>(std::lround(offsetX + kScreenWidth * scale)) - x;
  const int h = static_cast<int>(std::lround(offsetY + kScreenHeight * scale)) - y;
  return {x, y, w, h};
}

}  // namespace engine::sdl
