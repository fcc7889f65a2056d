// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record: one answer stored, the statistics over 100,000 answers, and the
// statistics screen from its load to its first drawn frame (software renderer).

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <sstream>

#include "bench_game.h"
#include "device/sqlite_mapper.h"
#include "learning/learning_record.h"
#include "learning/learning_stats.h"
#include "learning/stats_cli.h"
#include "storage/path_app.h"

namespace fs = std::filesystem;

namespace {

fs::path freshDataFolder(const char* name) {
  const auto data = bench::useDataFolder(name, true);
  learning::LearningRecord::reset();
  return data;
}

// 100,000 answers over 60 days, 2,000 words, the four games.
void fill(learning::LearningRecord& record, int answers) {
  const std::int64_t now = std::time(nullptr);
  const char* games[] = {learning::kMeaningQuiz, learning::kSpelling, learning::kPigQuiz,
                         learning::kWordBoard};
  device::SqliteTransaction batch(*record.connection());
  for (int i = 0; i < answers; ++i) {
    const std::string word = "word" + std::to_string((i * 7919) % 2000);
    record.record(
        {games[i % 4], word, "nghĩa " + word, (i * 31) % 5 != 0, "", now - (i % 60) * 86400 - i % 3600});
  }
  batch.commit();
}

void BM_RecordOneAnswer(benchmark::State& state) {
  const auto data = freshDataFolder("fernwick-bench-learning-record");
  learning::LearningRecord record((data / "hoctap.db").string());
  int i = 0;
  for (auto _ : state)
    record.record({.game = learning::kPigQuiz,
                   .word = "word" + std::to_string(i % 500),
                   .meaning = "nghĩa",
                   .right = (++i % 3) != 0});
}
BENCHMARK(BM_RecordOneAnswer)->Unit(benchmark::kMicrosecond);

void BM_StatisticsOf100kAnswers(benchmark::State& state) {
  const auto data = freshDataFolder("fernwick-bench-learning-stats");
  learning::LearningRecord record((data / "hoctap.db").string());
  fill(record, 100000);
  for (auto _ : state)
    benchmark::DoNotOptimize(learning::readStats(*record.connection(), std::time(nullptr)));
}
BENCHMARK(BM_StatisticsOf100kAnswers)->Unit(benchmark::kMillisecond);

// From the request to load ThongKe to its first drawn frame, over 100,000 stored answers.
void BM_StatisticsScreenFirstFrame(benchmark::State& state) {
  freshDataFolder("fernwick-bench-learning-screen");
  {
    learning::LearningRecord record((PathApp::getPathFolder() + learning::LearningRecord::kFileName));
    fill(record, 100000);
  }
  bench::SoftwareGame game;
  game.engine.loadSceneNow("ThongKe");
  for (int i = 0; i < 3; ++i) game.engine.step();  // pictures rasterized and cached
  for (auto _ : state) {
    learning::LearningRecord::reset();  // the record is opened again, as on a fresh visit
    game.engine.loadSceneNow("ThongKe");
    game.frame();
  }
}
BENCHMARK(BM_StatisticsScreenFirstFrame)->Unit(benchmark::kMillisecond);

// The figures that a long record must still give at once: 1,000,000 answers, filled once and
// shared by the benchmarks below.
const fs::path& millionAnswers() {
  static const fs::path data = [] {
    const auto folder = freshDataFolder("fernwick-bench-learning-million");
    learning::LearningRecord record(PathApp::getPathFolder() + learning::LearningRecord::kFileName);
    fill(record, 1000000);
    return folder;
  }();
  return data;
}

void useMillionAnswers() {
  const auto& data = millionAnswers();
  bench::useDataFolder(data.filename().c_str(), false);
  learning::LearningRecord::reset();
}

// `fernwick stats --json` over 1,000,000 answers: the record opened, read and written out.
void BM_StatsJsonOf1MAnswers(benchmark::State& state) {
  useMillionAnswers();
  for (auto _ : state) {
    std::ostringstream out, err;
    benchmark::DoNotOptimize(learning::runStatsCommand({"--json"}, out, err));
  }
}
BENCHMARK(BM_StatsJsonOf1MAnswers)->Unit(benchmark::kMillisecond);

// ThongKe's first frame over 1,000,000 answers, and Info's in the same game, to compare.
void firstFrame(benchmark::State& state, const char* scene) {
  useMillionAnswers();
  bench::SoftwareGame game;
  game.engine.loadSceneNow(scene);
  for (int i = 0; i < 3; ++i) game.engine.step();  // pictures rasterized and cached
  for (auto _ : state) {
    learning::LearningRecord::reset();
    game.engine.loadSceneNow(scene);
    game.frame();
  }
}
void BM_StatisticsScreenFirstFrameOf1MAnswers(benchmark::State& state) { firstFrame(state, "ThongKe"); }
void BM_InfoFirstFrame(benchmark::State& state) { firstFrame(state, "Info"); }
BENCHMARK(BM_StatisticsScreenFirstFrameOf1MAnswers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InfoFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
