// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up costs of the first screen (Info) that a benchmark can time, each from nothing: the
// first frame's layout (scene built, scripts started, draw list made; nothing drawn), and its
// first draw through the SDL back-end (software renderer, dummy video driver) with the fonts,
// the texts and the pictures made on the way, with a warm picture cache and with an empty one.
// What the window and the loader cost is measured outside, against a bare SDL window
// (../shared/perf in the project's workspace).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/catalog.h"
#include "device/scripted_host.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/sdl/sdl_backend.h"
#include "storage/path_app.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstScene = "Info";

double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

fs::path benchFolder(const std::string& name) {
  return fs::temp_directory_path() / ("fernwick-bench-startup-" + name);
}

// The game's folders: the build's app package and a data folder of the benchmark's own.
void useTemporaryDataFolder() {
  const auto data = benchFolder("data");
  fs::create_directories(data);
  auto host = std::make_unique<device::ScriptedHost>();
  host->setPersistentDataPath(data.string());
  host->setPackagePath(FERNWICK_PACKAGE_DIR);
  device::setHost(std::move(host));
  PathApp::reset();
}

// The first frame of the scene, as a list of what to draw.
engine::DrawList firstFrameOf(const std::string& scene) {
  engine::HeadlessBackend backend;
  backend.keepDrawLists(true);
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  engine::Engine e(backend, scenes, 1);
  app::registerTemplates(e);
  e.loadSceneNow(scene);
  e.step();
  return backend.lastDrawList();
}

engine::DrawList only(const engine::DrawList& list, engine::DrawItem::Kind kind) {
  engine::DrawList out;
  for (const auto& item : list)
    if (item.kind == kind) out.push_back(item);
  return out;
}

std::unique_ptr<engine::SdlBackend> openBackend(const std::string& rasterCache) {
  engine::SdlBackendOptions o;
  o.assetRoot = std::string(FERNWICK_PACKAGE_DIR) + "/assets";
  o.hidden = true;
  o.targetFps = 0;
  o.rasterCache.folder = rasterCache;
  return std::make_unique<engine::SdlBackend>(o);
}

void quietSdl() {
  engine::platformLog().setEcho(false);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The scene built and its first update and draw list, on the headless back-end.
void BM_InfoFirstFrameLayout(benchmark::State& state) {
  engine::platformLog().setEcho(false);
  useTemporaryDataFolder();
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  std::size_t items = 0;
  for (auto _ : state) {
    engine::HeadlessBackend backend;
    backend.keepDrawLists(true);
    engine::Engine e(backend, scenes, 1);
    app::registerTemplates(e);
    e.loadSceneNow(kFirstScene);
    e.step();
    items = backend.lastDrawList().size();
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_InfoFirstFrameLayout)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

enum class Cache { Warm, Empty };

// One first draw of `list` by a fresh back-end; the back-end's opening is not timed, but the
// fonts it starts loading then are (the first text waits for them).
void firstDraws(benchmark::State& state, const engine::DrawList& list, Cache cache) {
  const fs::path folder = benchFolder(cache == Cache::Warm ? "warm-pictures" : "empty-pictures");
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (cache == Cache::Warm) openBackend(folder.string())->render(list);  // fills the cache
  for (auto _ : state) {
    state.PauseTiming();
    if (cache == Cache::Empty) fs::remove_all(folder, ec);
    auto backend = openBackend(folder.string());
    state.ResumeTiming();
    backend->render(list);
    state.PauseTiming();
    backend.reset();
    state.ResumeTiming();
  }
  state.counters["items"] = static_cast<double>(list.size());
  fs::remove_all(folder, ec);
}

void BM_InfoFirstDraw(benchmark::State& state) {
  quietSdl();
  useTemporaryDataFolder();
  firstDraws(state, firstFrameOf(kFirstScene), state.range(0) ? Cache::Warm : Cache::Empty);
}
BENCHMARK(BM_InfoFirstDraw)
    ->ArgName("warm")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

// The fonts opened and the screen's texts made (nothing else drawn).
void BM_InfoFirstTexts(benchmark::State& state) {
  quietSdl();
  useTemporaryDataFolder();
  firstDraws(state, only(firstFrameOf(kFirstScene), engine::DrawItem::Kind::Text), Cache::Warm);
}
BENCHMARK(BM_InfoFirstTexts)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The screen's pictures loaded (from the raster cache, or rasterized into it) and drawn.
void BM_InfoFirstPictures(benchmark::State& state) {
  quietSdl();
  useTemporaryDataFolder();
  firstDraws(state, only(firstFrameOf(kFirstScene), engine::DrawItem::Kind::Sprite),
             state.range(0) ? Cache::Warm : Cache::Empty);
}
BENCHMARK(BM_InfoFirstPictures)
    ->ArgName("warm")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

}  // namespace
