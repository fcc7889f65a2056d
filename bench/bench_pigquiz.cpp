// One frame of the pig quiz field (play_CHRR): the three pigs running, the character's contacts
// checked, the update and the software renderer's draw at 540 x 960.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/catalog.h"
#include "device/scripted_host.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/trigger.h"
#include "storage/path_app.h"
#include "words/conn.h"

namespace {

void useTemporaryDataFolder() {
  const auto data = std::filesystem::temp_directory_path() / "fernwick-bench-pigquiz";
  std::filesystem::create_directories(data);
  auto host = std::make_unique<device::ScriptedHost>();
  host->setPersistentDataPath(data.string());
  host->setPackagePath(FERNWICK_PACKAGE_DIR);
  device::setHost(std::move(host));
  PathApp::reset();
  Conn::reset();
}

void BM_PigQuizFrameSoftwareRenderer(benchmark::State& state) {
  engine::platformLog().setEcho(false);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  useTemporaryDataFolder();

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
  e.loadSceneNow("play_CHRR");
  for (int i = 0; i < 5; ++i) e.step();  // pictures and labels rasterized and cached
  const int areas = static_cast<int>(e.findObjectsOfType<engine::Trigger2D>().size());
  for (auto _ : state) {
    backend.requestRedraw();  // the pigs move: every frame is drawn in full
    e.step();
  }
  state.counters["trigger_areas"] = areas;
  state.counters["drawn"] = static_cast<double>(backend.framesDrawn());
  Conn::reset();
}
BENCHMARK(BM_PigQuizFrameSoftwareRenderer)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
