// SPDX-License-Identifier: GPL-3.0-or-later
// Nine slices of a framed picture: the corners keep their size and shape on any rectangle, the
// parts tile the rectangle exactly, and a rectangle too small for two borders shrinks the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/nine_slice.h"

namespace {

void expectTiles(const engine::NineSlice& s, float w, float h) {
  float area = 0;
  for (const auto& t : s.to) {
    EXPECT_GE(t.w, 0);
    EXPECT_GE(t.h, 0);
    EXPECT_GE(t.x, 0);
    EXPECT_GE(t.y, 0);
    EXPECT_LE(t.x + t.w, w);
    EXPECT_LE(t.y + t.h, h);
    area += t.w * t.h;
  }
  EXPECT_FLOAT_EQ(area, w * h);
  for (const auto& f : s.from) {
    EXPECT_LE(f.x + f.w, s.rasterW);
    EXPECT_LE(f.y + f.h, s.rasterH);
  }
}

}  // namespace

TEST(NineSlice, CornersKeepTheirSizeOnWideShortAndTallCards) {
  struct Case {
    float w, h;
  };
  // The panel picture (800 x 1000, a frame of 100) at half a pixel a unit.
  for (const Case c : {Case{490, 90}, Case{510, 580}, Case{250, 900}, Case{400, 500}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const auto s = engine::nineSlice(800, 1000, 100, 0.5f, c.w, c.h);
    EXPECT_FLOAT_EQ(s.rasterW / s.rasterH, 0.8f);  // the picture is never distorted
    // The four corners are copied at their own size: not stretched, not squashed.
    for (int corner : {0, 2, 6, 8}) {
      EXPECT_FLOAT_EQ(s.to[corner].w, s.from[corner].w);
      EXPECT_FLOAT_EQ(s.to[corner].h, s.from[corner].h);
      EXPECT_FLOAT_EQ(s.to[corner].w, s.to[corner].h);
    }
    EXPECT_FLOAT_EQ(s.to[0].w, std::min(50.0f, std::floor(std::min(c.w, c.h) / 2)));
    expectTiles(s, c.w, c.h);
  }
}

TEST(NineSlice, ARectangleTooSmallForTwoBordersShrinksThePictureWithIt) {
  const auto s = engine::nineSlice(800, 1000, 100, 1, 120, 60);
  EXPECT_FLOAT_EQ(s.to[0].w, 30);
  EXPECT_FLOAT_EQ(s.rasterW, 240);
  EXPECT_FLOAT_EQ(s.to[3].h, 0);  // the middle row has no height left
  expectTiles(s, 120, 60);
}

TEST(NineSlice, APillTakesTheRectanglesHeightWholeAndStretchesOnlyAcross) {
  struct Case {
    float w, h;
  };
  // A button face (600 x 200, framed by half its height) at one pixel a unit: short, tall, wide,
  // of an odd height, and narrower than its two ends.
  for (const Case c : {Case{320, 150}, Case{600, 300}, Case{1000, 140}, Case{331, 71}, Case{120, 150}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const auto s = engine::nineSlice(600, 200, 100, 1, c.w, c.h);
    EXPECT_NEAR(s.rasterW / s.rasterH, 3.0f, 0.05f);  // the picture is never distorted
    for (int part = 0; part < 9; ++part) {
      const bool middleRow = part >= 3 && part < 6;
      // Only the middle row is drawn, from the raster's whole height: nothing is left out.
      EXPECT_FLOAT_EQ(s.to[part].h, middleRow ? c.h : 0) << part;
      EXPECT_FLOAT_EQ(s.from[part].h, middleRow ? s.rasterH : 0) << part;
    }
    if (c.w >= 2 * c.h) {
      // The ends are copied at their own size: not stretched, not squashed.
      EXPECT_FLOAT_EQ(s.rasterH, c.h);
      for (int end : {3, 5}) EXPECT_FLOAT_EQ(s.to[end].w, s.from[end].w);
      EXPECT_FLOAT_EQ(s.to[3].w, std::round(c.h / 2));
    }
    expectTiles(s, c.w, c.h);
  }
}

TEST(NineSlice, NothingToDrawGivesNoParts) {
  const auto s = engine::nineSlice(800, 1000, 100, 1, 0, 50);
  EXPECT_EQ(s.rasterW, 0);
}
