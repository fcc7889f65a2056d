// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the pig quiz field (play_CHRR): the three pigs running, the character's contacts
// checked, the update and the software renderer's draw at 540 x 960.

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "engine/trigger.h"
#include "words/conn.h"

namespace {

void BM_PigQuizFrameSoftwareRenderer(benchmark::State& state) {
  bench::useDataFolder("fernwick-bench-pigquiz");
  Conn::reset();
  bench::SoftwareGame game;
  engine::Engine& e = game.engine;
  e.loadSceneNow("play_CHRR");
  for (int i = 0; i < 5; ++i) e.step();  // pictures and labels rasterized and cached
  const int areas = static_cast<int>(e.findObjectsOfType<engine::Trigger2D>().size());
  for (auto _ : state) game.frame();  // the pigs move: every frame is drawn in full
  state.counters["trigger_areas"] = areas;
  state.counters["drawn"] = static_cast<double>(game.backend.framesDrawn());
  Conn::reset();
}
BENCHMARK(BM_PigQuizFrameSoftwareRenderer)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
