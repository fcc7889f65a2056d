// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nine-slice drawing of a picture: its corners keep their shape and size, its edges stretch along
// their length only, its middle fills the rest. The picture is rasterized undistorted at one scale
// whatever the rectangle, so every card drawn from it has the same frame.

#include <array>

namespace engine {

struct SliceRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct NineSlice {
  float rasterW = 0, rasterH = 0;  // the picture's raster, in pixels
  std::array<SliceRect, 9> from;   // parts of the raster, row by row from the top left
  std::array<SliceRect, 9> to;     // where each goes in the drawn rectangle (relative to it)
};

// The slices of a picture of `pictureW` x `pictureH` units whose border is `border` units wide,
// rasterized at `pixelsPerUnit` and drawn into a rectangle of `drawW` x `drawH` pixels. On a
// rectangle too small for two borders, the border takes half of its shorter side. A border of half
// the picture's height or more (a pill's rounded ends) slices across only: the picture is scaled
// to the rectangle's height and its ends keep their shape.
NineSlice nineSlice(float pictureW, float pictureH, float border, float pixelsPerUnit, float drawW,
                    float drawH);

}  // namespace engine
