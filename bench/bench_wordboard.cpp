// SPDX-License-Identifier: GPL-3.0-or-later
// The word board's costs with the software renderer at 540 x 960: building the board (the query,
// the shuffle, twenty buttons with fitted labels, the first frame drawn) and one frame of play
// (update and draw) with twenty buttons and a few hearts rising.

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "games/wordboard/add_data.h"
#include "games/wordboard/time2.h"
#include "words/conn.h"

namespace {

const char* const kBoard = "PlayKNTT";

// The benchmark's own data folder, with the word database already provisioned.
void useDataFolder() {
  bench::useDataFolder("fernwick-bench-wordboard");
  Conn::reset();
}

using bench::SoftwareGame;

void BM_BuildBoard(benchmark::State& state) {
  useDataFolder();
  SoftwareGame game;
  for (int i = 0; i < 3; ++i) {  // pictures rasterized, database opened
    game.engine.loadSceneNow(kBoard);
    game.frame();
  }
  for (auto _ : state) {
    game.engine.loadSceneNow(kBoard);
    game.frame();
  }
  state.counters["drawn"] = static_cast<double>(game.backend.framesDrawn());
}
BENCHMARK(BM_BuildBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BoardFrame(benchmark::State& state) {
  useDataFolder();
  SoftwareGame game;
  game.engine.loadSceneNow(kBoard);
  for (int i = 0; i < 5; ++i) game.frame();
  Time2::Timer = 1 << 30;  // the countdown never ends the board here
  addData* board = game.engine.findObjectsOfType<addData>().front();
  engine::GameObject* heart = board->aniheart.get();
  const engine::Vec3 at = board->vitri->transform().position();
  std::int64_t frames = 0;
  for (auto _ : state) {
    // A heart rises for 2 s: one every 40 frames keeps three in the air.
    if (frames++ % 40 == 0) game.engine.instantiate(*heart, at, {});
    game.frame();
  }
  state.counters["buttons"] = static_cast<double>(board->panel->children().size());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
