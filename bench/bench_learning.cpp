// The learning record: one answer stored, the statistics over 100,000 answers, and the
// statistics screen from its load to its first drawn frame (software renderer).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/catalog.h"
#include "device/scripted_host.h"
#include "device/sqlite_mapper.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_backend.h"
#include "learning/learning_record.h"
#include "learning/learning_stats.h"
#include "storage/path_app.h"

namespace fs = std::filesystem;

namespace {

fs::path freshDataFolder(const char* name) {
  const auto data = fs::temp_directory_path() / name;
  fs::remove_all(data);
  fs::create_directories(data);
  auto host = std::make_unique<device::ScriptedHost>();
  host->setPersistentDataPath(data.string());
  host->setPackagePath(FERNWICK_PACKAGE_DIR);
  device::setHost(std::move(host));
  PathApp::reset();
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
  engine::platformLog().setEcho(false);
  const auto data = freshDataFolder("fernwick-bench-learning-record");
  learning::LearningRecord record((data / "hoctap.db").string());
  int i = 0;
  for (auto _ : state)
    record.record({learning::kPigQuiz, "word" + std::to_string(i % 500), "nghĩa", (++i % 3) != 0});
}
BENCHMARK(BM_RecordOneAnswer)->Unit(benchmark::kMicrosecond);

void BM_StatisticsOf100kAnswers(benchmark::State& state) {
  engine::platformLog().setEcho(false);
  const auto data = freshDataFolder("fernwick-bench-learning-stats");
  learning::LearningRecord record((data / "hoctap.db").string());
  fill(record, 100000);
  for (auto _ : state)
    benchmark::DoNotOptimize(learning::readStats(*record.connection(), std::time(nullptr)));
}
BENCHMARK(BM_StatisticsOf100kAnswers)->Unit(benchmark::kMillisecond);

// From the request to load ThongKe to its first drawn frame, over 100,000 stored answers.
void BM_StatisticsScreenFirstFrame(benchmark::State& state) {
  engine::platformLog().setEcho(false);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const auto data = freshDataFolder("fernwick-bench-learning-screen");
  {
    learning::LearningRecord record((PathApp::getPathFolder() + learning::LearningRecord::kFileName));
    fill(record, 100000);
  }
  engine::SdlBackendOptions o;
  o.assetRoot = std::string(FERNWICK_PACKAGE_DIR) + "/assets";
  o.hidden = true;
  o.targetFps = 0;
  o.fixedFrameSeconds = 1.0 / 60;
  engine::SdlBackend backend(o);
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  engine::Engine e(backend, scenes, 1);
  app::registerTemplates(e);
  e.loadSceneNow("ThongKe");
  for (int i = 0; i < 3; ++i) e.step();  // pictures rasterized and cached
  for (auto _ : state) {
    learning::LearningRecord::reset();  // the record is opened again, as on a fresh visit
    e.loadSceneNow("ThongKe");
    backend.requestRedraw();
    e.step();
  }
}
BENCHMARK(BM_StatisticsScreenFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
