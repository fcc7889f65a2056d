// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a menu-like screen through the SDL back-end's software renderer (dummy video driver):
// a background picture, 12 pictures, 12 labels and rectangles, about 60 items at 540 x 960.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"

namespace {

using engine::DrawItem;
using engine::DrawList;

// Owns a folder of generated SVG files for as long as the object lives. A back-end reads its
// pictures from there, so the object must outlive every render that may still load one.
class MenuAssets {
 public:
  MenuAssets() {
    // The random suffix keeps two runs at the same time from sharing a folder, which the first to
    // finish would delete.
    root_ =
        std::filesystem::temp_directory_path() / ("fw-bench-sdl-" + std::to_string(std::random_device{}()));
    // Has to come before the writes, since an ofstream creates a file but not its parent folder.
    std::filesystem::create_directories(root_ / "images");
    write("images/background.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='540' height='960'>"
          "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
          "<stop offset='0' stop-color='#8fd3ff'/><stop offset='1' "
          "stop-color='#fef6d8'/></linearGradient></defs>"
          "<rect width='540' height='960' fill='url(#g)'/>"
          "<circle cx='90' cy='140' r='60' fill='#ffffff' opacity='0.7'/>"
          "<path d='M0 760 Q135 700 270 760 T540 760 V960 H0 Z' fill='#7ccf6a'/></svg>");
    for (int i = 0; i < 12; ++i)
      write("images/icon" + std::to_string(i) + ".svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96'>"
            "<rect x='4' y='4' width='88' height='88' rx='18' fill='#" +
                colour(i) +
                "' stroke='#333' stroke-width='4'/>"
                "<circle cx='48' cy='44' r='22' fill='#ffffff'/><path d='M30 70 L66 70 L48 84 Z' "
                "fill='#ffd700'/></svg>");
  }
  ~MenuAssets() {
    // With an error code remove_all reports failure instead of throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string root() const { return root_.string(); }

 private:
  static std::string colour(int i) {
    static const char* palette[] = {"e74c3c", "3498db", "2ecc71", "9b59b6", "f1c40f", "1abc9c"};
    // Six fills for twelve icons: icon 7 takes index 1, the same 3498db as icon 1, yet stays a
    // separate file to load. The index must not be negative.
    return palette[i % 6];
  }
  void write(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // back-end opens it.
    std::ofstream(root_ / name, std::ios::binary) << content;
  }
  std::filesystem::path root_;
};

// Builds 67 items: three for the background and title bar, five for each of twelve cards, four for
// the bottom bar. The order runs from back to front.
DrawList menu() {
  DrawList list;
  auto item = [&](DrawItem::Kind kind, float cx, float cy, float w, float h) -> DrawItem& {
    // The returned reference points into the list, and a later call may move the items, so each
    // caller finishes with it before adding another.
    DrawItem& d = list.emplace_back();
    d.kind = kind;
    d.cx = cx;
    d.cy = cy;
    d.w = w;
    d.h = h;
    return d;
  };
  item(DrawItem::Kind::Sprite, 270, 480, 540, 960).sprite = "images/background.svg";
  item(DrawItem::Kind::Rect, 270, 60, 540, 120).color = {0.1f, 0.2f, 0.4f, 0.85f};
  auto& title = item(DrawItem::Kind::Text, 270, 60, 500, 100);
  title.text = "Ti\u1EBFng Anh vui";
  title.fontPx = 44;
  title.bold = true;
  for (int i = 0; i < 12; ++i) {
    // Three columns and four rows, 170 apart, of centre points: i = 4 gives (270, 390) and i = 11
    // gives (440, 730). The integer division must happen before the multiplication.
    const float x = 100 + (i % 3) * 170.0f, y = 220 + (i / 3) * 170.0f;
    item(DrawItem::Kind::Rect, x, y, 150, 150).color = {1, 1, 1, 0.35f};           // card
    item(DrawItem::Kind::Rect, x, y + 70, 150, 10).color = {0.2f, 0.2f, 0.2f, 1};  // progress track
    auto& bar = item(DrawItem::Kind::Rect, x, y + 70, 150, 10);                    // progress
    bar.color = {0.2f, 0.8f, 0.3f, 1};
    // Runs from 1/13 to 12/13, so no bar is quite empty or quite full.
    bar.fill = (i + 1) / 13.0f;
    item(DrawItem::Kind::Sprite, x, y - 12, 96, 96).sprite = "images/icon" + std::to_string(i) + ".svg";
    auto& label = item(DrawItem::Kind::Text, x, y + 48, 150, 30);
    // Odd cards use precomposed letters and a number of their own, such as 2 for i = 1; even cards
    // share one text spelled with combining marks.
    label.text = i % 2 ? "B\u00E0i h\u1ECDc " + std::to_string(i + 1) : "Tu\u0300 mo\u031B\u0301i";
    label.fontPx = 22;
    label.color = {0.1f, 0.1f, 0.1f, 1};
  }
  item(DrawItem::Kind::Rect, 270, 920, 540, 80).color = {0, 0, 0, 0.5f};
  item(DrawItem::Kind::Rect, 60, 920, 60, 60).color = {1, 0.6f, 0, 1};
  item(DrawItem::Kind::Rect, 480, 920, 60, 60).color = {1, 0.6f, 0, 1};
  auto& coins = item(DrawItem::Kind::Text, 270, 920, 300, 60);
  coins.text = "1250";
  coins.fontPx = 30;
  return list;
}

// On a shared machine the quickest repetition is the least disturbed one.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

std::unique_ptr<engine::SdlBackend> openBackend(const MenuAssets& assets) {
  engine::platformLog().setEcho(false);
  engine::SdlBackendOptions o;
  o.assetRoot = assets.root();
  o.hidden = true;
  o.targetFps = 0;
  return std::make_unique<engine::SdlBackend>(o);
}

// Every frame drawn in full, as while something on the screen moves.
void BM_MenuFrameRedrawn(benchmark::State& state) {
  MenuAssets assets;
  auto backend = openBackend(assets);
  const DrawList list = menu();
  backend->render(list);  // rasterizes pictures and text once, as the first frame does
  for (auto _ : state) {
    // Needed before each render, because an unchanged list would otherwise be compared and
    // skipped.
    backend->requestRedraw();
    backend->render(list);
  }
  state.counters["items"] = static_cast<double>(list.size());
}
// The "min" row appears only when the benchmark runs with two or more repetitions.
BENCHMARK(BM_MenuFrameRedrawn)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The first frame of a screen: every picture and label made from nothing.
void BM_MenuFirstFrame(benchmark::State& state) {
  MenuAssets assets;
  const DrawList list = menu();
  for (auto _ : state) {
    state.PauseTiming();
    auto backend = openBackend(assets);
    state.ResumeTiming();
    backend->render(list);
    state.PauseTiming();
    // Destroyed while the clock is paused, so only the render is timed and the next pass starts
    // with nothing cached.
    backend.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuFirstFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// A still screen: the list is compared and nothing is drawn.
void BM_MenuFrameUnchanged(benchmark::State& state) {
  MenuAssets assets;
  auto backend = openBackend(assets);
  const DrawList list = menu();
  // Gives the back-end the list that later renders are compared with, and keeps the first full
  // draw out of the timing.
  backend->render(list);
  for (auto _ : state) backend->render(list);
}
BENCHMARK(BM_MenuFrameUnchanged)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
