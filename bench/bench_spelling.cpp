// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the spelling play with 30 letter flowers falling: update and draw with the software
// renderer at 540 x 960 (dummy video driver), and the platform's share alone (headless).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "bench_game.h"
#include "engine/headless/headless_backend.h"
#include "games/spelling/count_down_timer.h"
#include "games/spelling/flower_controller.h"
#include "games/spelling/flower_templates.h"
#include "games/spelling/spawn_flowers.h"
#include "words/conn.h"

namespace {

constexpr int kFlowers = 30;

// The build's app package and a data folder of the benchmark's own (the words are copied into it).
class DataFolder {
 public:
  DataFolder() {
    const std::string name = "fernwick-bench-spelling-" + std::to_string(std::random_device{}());
    path_ = bench::useDataFolder(name.c_str(), true);
    Conn::reset();
  }
  ~DataFolder() {
    Conn::reset();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::filesystem::path path_;
};

// The play with its own spawners stopped and 30 flowers spread over the field, falling slowly
// enough to stay there for the whole measurement.
void setUpPlay(engine::Engine& e) {
  e.loadSceneNow("vhtt-play");
  e.step();
  for (auto* s : e.findObjectsOfType<SpawnFlowers>()) s->cancelInvoke();
  e.find("CountDownTimer")->getComponent<CountDownTimer>()->thoigian = 1e9f;
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCD";
  for (int i = 0; i < kFlowers; ++i) {
    auto* tpl = spelling::flowerTemplate(e, std::string(1, letters[static_cast<std::size_t>(i)]));
    const float x = -2.07f + 1.38f * static_cast<float>(i % 4);
    const float y = 1.6f - 0.5f * static_cast<float>(i / 4);
    auto& f = e.instantiate(*tpl, engine::Vec3{x, y, 0}, engine::Vec3{});
    f.getComponent<FlowerController>()->speed = 0.001f;
  }
  for (int i = 0; i < 5; ++i) e.step();  // pictures and labels rasterized and cached
}

int countFlowers(engine::Engine& e) {
  return static_cast<int>(e.findObjectsOfType<FlowerController>().size());
}

void BM_SpellingPlayFrameSoftwareRenderer(benchmark::State& state) {
  DataFolder data;
  bench::SoftwareGame game;
  setUpPlay(game.engine);
  for (auto _ : state) game.frame();
  state.counters["flowers"] = countFlowers(game.engine);
  state.counters["drawn"] = static_cast<double>(game.backend.framesDrawn());
}
BENCHMARK(BM_SpellingPlayFrameSoftwareRenderer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The platform's share: update and building the draw list, nothing drawn.
void BM_SpellingPlayFrameUpdateOnly(benchmark::State& state) {
  engine::platformLog().setEcho(false);
  DataFolder data;
  engine::HeadlessBackend backend(1.0 / 60);
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  engine::Engine e(backend, scenes, 1);
  app::registerTemplates(e);
  setUpPlay(e);
  for (auto _ : state) {
    e.step();
    benchmark::DoNotOptimize(e.buildDrawList());
  }
  state.counters["flowers"] = countFlowers(e);
}
BENCHMARK(BM_SpellingPlayFrameUpdateOnly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
