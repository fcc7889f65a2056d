// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One SVG picture cut into horizontal bands that rasterize on separate threads. Rasterizing is
// per scanline, so a full-screen background (the slowest picture of a screen by far) takes
// about a quarter of the time in four bands on four cores. Each band is the same document with a
// root that shows only its rows: the same view box slice mapped onto the band's pixels, so the
// bands put together are the whole picture.

#include <cstddef>
#include <optional>
#include <string>

namespace engine::sdl {

class SvgBands {
 public:
  // The document's frame, or nothing when it cannot be cut safely: no readable root size or
  // view box, or lengths relative to the viewport (a "%" outside gradients), which a band's
  // smaller viewport would change.
  static std::optional<SvgBands> read(std::string svg);

  // The pixel size of the picture asked for at width x height, its proportions kept.
  void fit(int width, int height, int& outWidth, int& outHeight) const;
  // The document of rows [top, bottom) of the picture at outWidth x outHeight.
  std::string band(int outWidth, int outHeight, int top, int bottom) const;

 private:
  std::string svg_;
  std::size_t rootBegin_ = 0, rootEnd_ = 0;  // the root tag's attributes to replace: [begin, end)
  std::string keptAttributes_;               // the root's other attributes
  float docWidth_ = 0, docHeight_ = 0;
  float viewX_ = 0, viewY_ = 0, viewWidth_ = 0, viewHeight_ = 0;
};

}  // namespace engine::sdl
