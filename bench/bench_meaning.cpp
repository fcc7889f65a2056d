// SPDX-License-Identifier: GPL-3.0-or-later
// The meaning quiz's round: one frame with the five answer buttons moving (update and the
// software draw at 540 x 960), and the start of the scene (word queries, speech set-up, build).

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "engine/headless/headless_backend.h"
#include "games/meaning/start_g.h"
#include "words/conn.h"
#include "words/get_data.h"

namespace {

// The build's app package (with the shipped word archive) and a data folder of the benchmark's
// own, where the first query unpacks the word database.
class QuizFolders {
 public:
  QuizFolders() {
    data_ = bench::useDataFolder("fernwick-bench-meaning", true);
    Conn::reset();
    GetData::getListArraySPDD(1);  // unpacks tudien.db before anything is timed
    Start_G::socauhoi = 15;        // the longest play: 150 s of frames
    Start_G::sotien = 10;
  }
  ~QuizFolders() {
    Conn::reset();
    PathApp::reset();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

 private:
  std::filesystem::path data_;
};

void BM_PlayFrameFiveMovingButtonsSoftwareDraw(benchmark::State& state) {
  QuizFolders folders;
  bench::SoftwareGame game;
  engine::Engine& e = game.engine;
  auto open = [&] {
    e.loadSceneNow("play_SPDD");
    for (int i = 0; i < 30; ++i) e.step();  // pictures rasterized, buttons fanned out
  };
  open();
  for (auto _ : state) {
    game.frame();
    if (e.activeScene()->name() != "play_SPDD") {  // the countdown ran out: a new play
      state.PauseTiming();
      open();
      state.ResumeTiming();
    }
  }
  state.counters["drawn"] = static_cast<double>(game.backend.framesDrawn());
}
BENCHMARK(BM_PlayFrameFiveMovingButtonsSoftwareDraw)->Unit(benchmark::kMillisecond);

void BM_PlaySceneStart(benchmark::State& state) {
  QuizFolders folders;
  engine::HeadlessBackend backend;
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  engine::Engine e(backend, scenes, 1);
  app::registerTemplates(e);
  for (auto _ : state) {
    e.loadSceneNow("play_SPDD");
    e.step();  // the round starts: queries, speech wrapper, first question
  }
}
BENCHMARK(BM_PlaySceneStart)->Unit(benchmark::kMillisecond);

}  // namespace
