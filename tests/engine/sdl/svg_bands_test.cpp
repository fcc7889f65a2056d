// SPDX-License-Identifier: GPL-3.0-or-later
// A large picture rasterized in bands must be the picture rasterized whole, and documents whose
// bands could differ (viewport-relative lengths, unreadable roots) are not cut at all.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/svg_bands.h"

namespace {

using engine::sdl::SvgBands;

// Shapes and a gradient across the band seams, some of them anti-aliased there.
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='400' viewBox='0 0 150 200'>"
    "<defs><linearGradient id='g' x1='0%' y1='0%' x2='0%' y2='100%'>"
    "<stop offset='0' stop-color='#205080'/><stop offset='1' stop-color='#f0e0a0'/></linearGradient></defs>"
    "<rect x='0' y='0' width='150' height='200' fill='url(#g)'/>"
    "<circle cx='75' cy='100' r='61.3' fill='#e04040' stroke='#202020' stroke-width='3'/>"
    "<path d='M10 190 L75 12 L140 190 Z' fill='#40c040' opacity='0.6'/></svg>";

std::vector<Uint32> pixels(SDL_Surface* s) {
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  std::vector<Uint32> out;
  for (int y = 0; y < c->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
    out.insert(out.end(), row, row + c->w);
  }
  SDL_FreeSurface(c);
  return out;
}

SDL_Surface* rasterize(const std::string& svg, int w, int h) {
  return IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), w, h);
}

int channelDifference(Uint32 a, Uint32 b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most,
                    std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
  return most;
}

TEST(SvgBands, BandsPutTogetherAreTheWholePicture) {
  SDL_Surface* whole = rasterize(kPicture, 303, 404);  // proportions kept: 303 x 404
  ASSERT_NE(whole, nullptr) << SDL_GetError();
  const auto bands = SvgBands::read(kPicture);
  ASSERT_TRUE(bands);
  int w = 0, h = 0;
  bands->fit(303, 404, w, h);
  ASSERT_EQ(w, whole->w);
  ASSERT_EQ(h, whole->h);

  std::vector<Uint32> stacked;
  const int count = 3;  // 404 rows do not divide evenly
  for (int k = 0; k < count; ++k) {
    const int top = h * k / count, bottom = h * (k + 1) / count;
    SDL_Surface* band = rasterize(bands->band(w, h, top, bottom), w, bottom - top);
    ASSERT_NE(band, nullptr) << SDL_GetError();
    ASSERT_EQ(band->w, w);
    ASSERT_EQ(band->h, bottom - top);
    const auto rows = pixels(band);
    stacked.insert(stacked.end(), rows.begin(), rows.end());
    SDL_FreeSurface(band);
  }
  const auto expected = pixels(whole);
  SDL_FreeSurface(whole);
  ASSERT_EQ(stacked.size(), expected.size());
  // The rasterizer steps a sloped edge down from its top in fixed point, so along the long edges
  // of the whole picture it drifts by up to a third of a pixel where a band starts it afresh:
  // edge pixels may differ a little, but a seam or a shifted band would differ by far more.
  int worst = 0;
  std::size_t off = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int d = channelDifference(stacked[i], expected[i]);
    worst = std::max(worst, d);
    if (d > 4) ++off;
  }
  EXPECT_LT(worst, 128);
  EXPECT_LT(off, expected.size() / 50) << "of " << expected.size() << " pixels";
}

TEST(SvgBands, DocumentsThatBandsCouldChangeAreNotCut) {
  const std::string tail = "><rect width='10' height='10'/></svg>";
  const struct {
    const char* root;
    bool cut;
  } cases[] = {
      {"<svg width='20' height='10' viewBox='0 0 40 20'", true},
      {"<svg width='20px' height='10px'", true},
      {"<svg width='20' height='10' viewBox='0 0 20 20'", false},  // letterboxed view box
      {"<svg width='100%' height='10'", false},
      {"<svg width='2cm' height='1cm'", false},
      {"<svg viewBox='0 0 20 10'", false},  // no size of its own
      {"<svg width='20' height='10' preserveAspectRatio='xMinYMin slice'", false},
      {"<svg width='20 height='10'", false},  // malformed
      {"<svgx width='20' height='10'", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SvgBands::read(std::string(c.root) + tail).has_value(), c.cut) << c.root;
  EXPECT_FALSE(SvgBands::read("<svg width='20' height='10'><rect width='50%' height='10'/></svg>"))
      << "a length relative to the viewport";
}

}  // namespace
