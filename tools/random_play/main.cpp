// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the game at random in a real window for a fixed time, and prints the memory it holds
// (resident set, from /proc/self/status) as it goes, so that the memory of a long play can be
// measured again:
//
//   xvfb-run -a build/tools/random_play [--seconds N] [--seed N] [--every FRAMES] [--report SECONDS]
//                                      [--data-dir DIR] [--window WxH] [--trace MB]
//
// Every FRAMES frames (default 12) it taps a random point of the screen that something takes
// presses at (the controls that quit the game excepted), and now and then types a few letters or
// digits, as a player trying everything would. Frames last 1/60 s and the window keeps that pace,
// so --seconds is both the game's time and about the time it takes (default 60). The same seed
// and options play the same taps. The data folder is a fresh temporary one with 200 coins unless
// one is given; URLs and shared pictures are handed to "true", so nothing else opens.
//
// Output: one line per report, "t=SECONDS rss=MB scene=NAME", then "peak=MB hwm=MB taps=N", where
// peak is the largest resident set seen at a report and hwm the kernel's high-water mark (VmHWM),
// which also counts the short peaks between reports. With --trace MB, every frame that raises the
// high-water mark by at least MB since the last such line prints "hwm t=SECONDS frame=N hwm=MB
// rss=MB scene=NAME" (the scene drawn on that frame), and every change of scene prints "scene
// t=SECONDS hwm=MB rss=MB NAME", which shows the scene changes that make the peaks.

#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "app/catalog.h"
#include "app/startup.h"
#include "app/window.h"
#include "device/desktop_host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "storage/app_folder_lock.h"
#include "storage/path_app.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  double seconds = 60;
  std::uint32_t seed = 1;
  int every = 12;
  double report = 10;
  std::string dataDir;
  int width = 0, height = 0;
  double trace = 0;  // MB; 0: no trace
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "--seconds")
      o.seconds = std::stod(v);
    else if (a == "--seed")
      o.seed = static_cast<std::uint32_t>(std::stoul(v));
    else if (a == "--every")
      o.every = std::max(1, std::stoi(v));
    else if (a == "--report")
      o.report = std::stod(v);
    else if (a == "--trace")
      o.trace = std::stod(v);
    else if (a == "--data-dir")
      o.dataDir = v;
    else if (a == "--window") {
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2) return false;
    } else
      return false;
  }
  return o.seconds > 0 && o.report > 0;
}

// A line of /proc/self/status in MB (10^6 bytes), as the figures count it: "VmRSS" is
// the resident memory now, "VmHWM" its high-water mark.
double statusMb(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) * 1024 / 1e6;
  return 0;
}

double residentMb() { return statusMb("VmRSS"); }

// The heap as glibc sees it: in use, free but kept, and in blocks of their own, in MB.
std::string heapText() {
#if defined(__GLIBC__)
  const struct mallinfo2 m = mallinfo2();
  char text[96];
  std::snprintf(text, sizeof text, "heap_used=%.1f heap_free=%.1f mmapped=%.1f", m.uordblks / 1e6,
                m.fordblks / 1e6, m.hblkhd / 1e6);
  return text;
#else
  return "";
#endif
}

// The object that a press at this point reaches, unless it is one that quits the game.
engine::GameObject* tapTarget(engine::Engine& e, float x, float y) {
  engine::GameObject* hit = engine::Engine::pressTarget(e.hitTest(x, y));
  if (!hit) return nullptr;
  for (engine::GameObject* o = hit; o; o = o->parent()) {
    if (auto* b = o->getComponent<engine::Button>()) {
      for (const auto& m : b->boundMethods())
        if (m == "Exit" || m == "thoatGame") return nullptr;
      break;
    }
  }
  return hit;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::cerr << "usage: random_play [--seconds N] [--seed N] [--every FRAMES] [--report SECONDS] "
                 "[--data-dir DIR] [--window WxH] [--trace MB]\n";
    return 2;
  }
  // The game's own memory settings (see main() of the game).
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
  const bool freshData = o.dataDir.empty();
  if (freshData)
    o.dataDir = (fs::temp_directory_path() / ("fernwick-random-play-" + std::to_string(o.seed))).string();
  if (freshData) fs::remove_all(o.dataDir);
  device::DesktopHostOptions h;
  h.dataDir = o.dataDir;
  h.packageDir = FERNWICK_PACKAGE_DIR;
  h.opener = "true";
  h.waitForOpener = true;
  device::setHost(std::make_unique<device::DesktopHost>(h));
  PathApp::reset();
  engine::platformLog().setEcho(false);
  storage::AppFolderLock lock;
  if (const std::string problem = app::prepareDataFolder(lock, std::chrono::milliseconds{0});
      !problem.empty()) {
    std::cerr << "random_play: " << problem << "\n";
    return 1;
  }
  if (freshData) {
    const fs::path records = fs::path(PathApp::getPathFolder()) / "thongtin";
    fs::create_directories(records);
    std::ofstream(records / "thongtin.txt") << "3\n60\n200\n";
  }

  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  const double frame = 1.0 / 60;
  auto backend =
      app::makeWindowBackend(std::string(FERNWICK_PACKAGE_DIR) + "/assets", frame, o.width, o.height);
  if (!backend) return 1;
  engine::Engine e(*backend, scenes, o.seed);
  app::registerTemplates(e);
  e.loadSceneNow(app::kFirstScene);

  std::mt19937 random(o.seed);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  const long frames = static_cast<long>(o.seconds / frame + 0.5);
  const long reportEvery = std::max(1L, static_cast<long>(o.report / frame + 0.5));
  long taps = 0;
  double peak = 0, traced = 0;
  std::string lastScene;
  const bool ok = app::runInWindow([&] {
    for (long f = 1; f <= frames; ++f) {
      if (f % o.every == 0) {
        // A few tries for a point that takes presses: most of a screen is background.
        for (int attempt = 0; attempt < 30; ++attempt) {
          const float x = uniform(0, engine::kScreenWidth), y = uniform(0, engine::kScreenHeight);
          if (!tapTarget(e, x, y)) continue;
          e.pointerDown(x, y);
          e.pointerUp(x, y);
          ++taps;
          break;
        }
        if (chance(0.15)) {
          static const char* const kTyped[] = {"a", "e", "t", "o", "s", "1", "5", "10", "0", "25"};
          e.queueText(kTyped[std::uniform_int_distribution<int>(0, 9)(random)]);
        }
        if (chance(0.03)) e.queueKey("backspace");
      }
      if (!e.step()) break;
      if (o.trace > 0) {
        if (const std::string& scene = e.activeScene()->name(); scene != lastScene) {
          lastScene = scene;
          std::printf("scene t=%.2f hwm=%.1f rss=%.1f %s\n", f * frame, statusMb("VmHWM"), residentMb(),
                      scene.c_str());
        }
        if (const double hwm = statusMb("VmHWM"); hwm >= traced + o.trace) {
          traced = hwm;
          std::printf("hwm t=%.2f frame=%ld hwm=%.1f rss=%.1f scene=%s\n", f * frame, f, hwm, residentMb(),
                      e.activeScene()->name().c_str());
          std::fflush(stdout);
        }
      }
      if (f % reportEvery == 0) {
        const double rss = residentMb();
        peak = std::max(peak, rss);
        std::printf("t=%.0f rss=%.1f %s scene=%s\n", f * frame, rss, heapText().c_str(),
                    e.activeScene()->name().c_str());
        std::fflush(stdout);
      }
    }
  });
  if (!ok) return 1;
  peak = std::max(peak, residentMb());
  std::printf("peak=%.1f hwm=%.1f taps=%ld\n", peak, statusMb("VmHWM"), taps);
  if (freshData) {
    std::error_code ec;
    fs::remove_all(o.dataDir, ec);
  }
  return 0;
}
