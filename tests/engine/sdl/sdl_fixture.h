// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the SDL back-end tests: a temporary asset folder, a hidden backend on SDL's
// dummy video driver, and pixel helpers over captures.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"

namespace sdltest {

// Owns one folder for the life of the object: made on construction, filled through write, and
// deleted with all its content at the end.
class TempAssets {
 public:
  TempAssets() {
    std::random_device rd;
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    root_ = std::filesystem::temp_directory_path() / ("fw-sdl-assets-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
  }
  ~TempAssets() {
    // With an error code, remove_all reports a failure there instead of throwing, which would end
    // the program from inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would delete the same folder a second time, or while the other object still uses it.
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  void write(const std::string& name, const std::string& content) const {
    const auto path = root_ / name;
    // An ofstream creates no folders, so "images/bg.svg" needs "images" made first.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps WAV bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << content;
  }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

// An SVG filling its whole view with one colour.
inline std::string solidSvg(const std::string& fill, int w = 40, int h = 40) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
         std::to_string(h) + "'><rect x='0' y='0' width='" + std::to_string(w) + "' height='" +
         std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

using Rgb = std::array<int, 3>;

inline Rgb pixel(const engine::RgbImage& img, int x, int y) {
  // Rows are packed without padding, three bytes a pixel: (1, 2) in a 540-wide image starts at (2
  // * 540 + 1) * 3 = 3243. Nothing checks the range, so callers must stay inside the image.
  const std::size_t i = (static_cast<std::size_t>(y) * img.width + x) * 3;
  return {img.rgb[i], img.rgb[i + 1], img.rgb[i + 2]};
}

// Each channel is compared on its own and the tolerance is inclusive, which absorbs rounding in
// blends and scaling.
inline bool near(const Rgb& a, const Rgb& b, int tolerance = 3) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  bool empty() const { return right < left; }
  float centreX() const { return (left + right) / 2.0f; }
  float centreY() const { return (top + bottom) / 2.0f; }
};

// The bounding box of the pixels that are not black.
inline Box inkBox(const engine::RgbImage& img) {
  // The box starts inside out, so the first inked pixel sets all four sides.
  Box b{img.width, img.height, -1, -1};
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const Rgb p = pixel(img, x, y);
      // Channel sums below 24 count as black: (7, 8, 8) is ignored, (8, 8, 8) is ink.
      if (p[0] + p[1] + p[2] < 24) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  // Without ink the sides still hold their starting values, so the plain empty box is returned
  // instead.
  if (b.right < 0) return {};
  return b;
}

// The position is the item's centre: (270, 480) with size 540 by 960 covers the whole logical
// screen.
inline engine::DrawItem rect(float cx, float cy, float w, float h, engine::Color c) {
  engine::DrawItem item;
  item.kind = engine::DrawItem::Kind::Rect;
  item.cx = cx;
  item.cy = cy;
  item.w = w;
  item.h = h;
  item.color = c;
  return item;
}

inline engine::DrawItem sprite(const std::string& name, float cx, float cy, float w, float h) {
  // White leaves the picture's own colours alone, as the item's colour works as a tint.
  engine::DrawItem item = rect(cx, cy, w, h, engine::colors::white);
  item.kind = engine::DrawItem::Kind::Sprite;
  item.sprite = name;
  return item;
}

inline engine::DrawItem text(const std::string& s, float cx, float cy, float w, float h, float px = 32) {
  engine::DrawItem item = rect(cx, cy, w, h, engine::colors::white);
  item.kind = engine::DrawItem::Kind::Text;
  item.text = s;
  item.fontPx = px;
  return item;
}

// A hidden window on the dummy driver with a temporary asset folder; the log is kept quiet and
// starts empty.
class SdlTest : public ::testing::Test {
 protected:
  // The log is shared by the whole process, so lines from an earlier test would spoil the counts.
  // A fixture that overrides this must call it.
  void SetUp() override {
    engine::platformLog().setEcho(false);
    engine::platformLog().clear();
  }
  void TearDown() override { engine::platformLog().setEcho(true); }

  engine::SdlBackend& open(int windowWidth = engine::kScreenWidth, int windowHeight = engine::kScreenHeight) {
    // The old backend goes before the new one is built; assigning alone would have both alive for
    // a moment.
    backend_.reset();
    engine::SdlBackendOptions o;
    o.assetRoot = assets_.root();
    o.windowWidth = windowWidth;
    o.windowHeight = windowHeight;
    o.targetFps = 0;
    o.hidden = true;
    backend_ = std::make_unique<engine::SdlBackend>(o);
    return *backend_;
  }

  // Needs an earlier open, since the backend pointer is null until then.
  engine::RgbImage draw(const engine::DrawList& list) {
    backend_->render(list);
    return backend_->capture();
  }

  // Declared before the backend, so it is destroyed after it and the folder outlives its user.
  TempAssets assets_;
  std::unique_ptr<engine::SdlBackend> backend_;
};

}  // namespace sdltest
