// SPDX-License-Identifier: GPL-3.0-or-later
// Frame costs of the platform: the update pass of a busy scene on the headless back-end, and one
// whole frame of the menu (update and draw) with the software renderer.

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "engine/headless/headless_backend.h"

namespace {

void useTemporaryDataFolder() { bench::useDataFolder("fernwick-bench-menu"); }

struct Spinner : engine::Behaviour<Spinner> {
  void update() override {
    engine::Vec3 e = transform().localEulerAngles();
    e.z += 90 * engine().time().deltaTime;
    transform().setLocalEulerAngles(e);
  }
};

void BM_UpdateOf500ActiveObjects(benchmark::State& state) {
  engine::platformLog().setEcho(false);
  engine::HeadlessBackend backend;
  engine::SceneRegistry scenes;
  scenes.add("busy", [](engine::Engine& e) {
    for (int i = 0; i < 500; ++i) e.createObject("o" + std::to_string(i)).addComponent<Spinner>();
  });
  engine::Engine e(backend, scenes, 1);
  e.loadSceneNow("busy");
  e.step();
  for (auto _ : state) e.step();
}
BENCHMARK(BM_UpdateOf500ActiveObjects)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameSoftwareRenderer(benchmark::State& state) {
  useTemporaryDataFolder();
  bench::SoftwareGame game;
  game.engine.loadSceneNow("Menu");
  for (int i = 0; i < 5; ++i) game.engine.step();  // pictures rasterized and cached
  for (auto _ : state) game.frame();
  state.counters["drawn"] = static_cast<double>(game.backend.framesDrawn());
}
BENCHMARK(BM_MenuFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The platform's share of a menu frame: update and building the draw list, nothing drawn.
void BM_MenuFrameWithoutDrawing(benchmark::State& state) {
  engine::platformLog().setEcho(false);
  useTemporaryDataFolder();
  engine::HeadlessBackend backend;
  backend.keepDrawLists(true);
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  engine::Engine e(backend, scenes, 1);
  app::registerTemplates(e);
  e.loadSceneNow("Menu");
  for (int i = 0; i < 5; ++i) e.step();
  for (auto _ : state) e.step();
  state.counters["items"] = static_cast<double>(backend.lastDrawList().size());
}
BENCHMARK(BM_MenuFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);
}  // namespace
