// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/nine_slice.h"

#include <algorithm>
#include <cmath>

namespace engine {

NineSlice nineSlice(float pictureW, float pictureH, float border, float pixelsPerUnit, float drawW,
                    float drawH) {
  NineSlice s;
  if (pictureW <= 0 || pictureH <= 0 || pixelsPerUnit <= 0 || drawW <= 0 || drawH <= 0) return s;
  drawW = std::round(drawW);
  drawH = std::round(drawH);
  // A frame as deep as half the picture (the rounded ends of a pill) leaves no middle row: the
  // picture then takes the rectangle's height whole and only its middle column stretches, so the
  // ends keep their shape at any height and nothing of the picture is left out.
  const bool acrossOnly = 2 * border >= pictureH;
  float k = 0;
  if (acrossOnly) {
    k = drawH / pictureH;
    if (border * k > std::floor(drawW / 2)) k = std::floor(drawW / 2) / border;
  } else {
    // The border on the screen: never more than half of the rectangle's shorter side. On a small
    // rectangle the whole picture gets smaller with it, so the corners keep their shape.
    const float wanted = border * pixelsPerUnit;
    const float onScreen = std::min(wanted, std::floor(std::min(drawW, drawH) / 2));
    k = pixelsPerUnit * (wanted > 0 ? onScreen / wanted : 1);
  }
  s.rasterW = std::max(1.0f, std::round(pictureW * k));
  s.rasterH = std::max(1.0f, std::round(pictureH * k));
  // Whole pixels, so that the nine parts meet without seams.
  const float b =
      std::round(std::min(border * k, (acrossOnly ? s.rasterW : std::min(s.rasterW, s.rasterH)) / 2));
  const float bY = acrossOnly ? 0 : b;
  const float fromX[] = {0, b, s.rasterW - b, s.rasterW};
  const float fromY[] = {0, bY, s.rasterH - bY, s.rasterH};
  const float toX[] = {0, b, drawW - b, drawW};
  const float toY[] = {0, bY, drawH - bY, drawH};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const auto i = static_cast<std::size_t>(row * 3 + col);
      s.from[i] = {fromX[col], fromY[row], fromX[col + 1] - fromX[col], fromY[row + 1] - fromY[row]};
      s.to[i] = {toX[col], toY[row], toX[col + 1] - toX[col], toY[row + 1] - toY[row]};
    }
  return s;
}

}  // namespace engine
