// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the meaning quiz in a real window and saves the screens a reviewer looks at: the setup
// screen (as it opens and with each refusal panel), the round with the five buttons fanned out and
// paused, and the results of a won and a lost play of 10 and of a play of 15 cut short by the
// clock, with the share control pressed.
//
//   xvfb-run -a build/tests/meaning_screens OUTPUT_FOLDER [WIDTHxHEIGHT]
//
// The window is 540 x 960 unless a size is given (a wide one shows the letterboxing). The data
// folder is a fresh temporary one with the built-in words and 40 coins.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/catalog.h"
#include "device/scripted_host.h"
#include "engine/engine.h"
#include "engine/png.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/ui.h"
#include "games/meaning/play_g.h"
#include "storage/path_app.h"
#include "window_player.h"
#include "words/conn.h"

namespace fs = std::filesystem;

namespace {

struct Player : fwtest::WindowPlayer {
  Play_G* round() {
    auto all = e.findObjectsOfType<Play_G>();
    return all.empty() ? nullptr : all.front();
  }
  bool inPlay() { return e.activeScene()->name() == "play_SPDD"; }
  // Presses the right button (or a wrong one), as a player who has listened would.
  void answer(bool right) {
    Play_G* p = round();
    if (!p) return;
    const int at = right ? p->viTriDung() : (p->viTriDung() + 1) % 5;
    click("button" + std::to_string(at + 1));
    step();
  }
  // Opens the setup screen, stakes `stake` and picks `count`; true once the round is on screen.
  bool startPlay(const std::string& stake, const std::string& count) {
    e.loadSceneNow("start_spdd");
    step(10);
    type("gameObject", stake);
    click(count);
    if (!stepUntilScene("play_SPDD")) return false;
    step();
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: meaning_screens OUTPUT_FOLDER [WIDTHxHEIGHT]\n";
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  int width = engine::kScreenWidth, height = engine::kScreenHeight;
  if (argc == 3 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
    std::cerr << "the size reads WIDTHxHEIGHT, e.g. 1280x720\n";
    return 2;
  }
  const fs::path data =
      fs::temp_directory_path() / ("fernwick-meaning-screens-" + std::to_string(std::random_device{}()));
  fs::create_directories(data);
  auto host = std::make_unique<device::ScriptedHost>();
  host->setPersistentDataPath(data.string());
  host->setPackagePath(FERNWICK_PACKAGE_DIR);
  device::setHost(std::move(host));
  PathApp::reset();
  engine::platformLog().setEcho(false);
  {
    const fs::path records = fs::path(PathApp::getPathFolder()) / "thongtin";
    fs::create_directories(records);
    std::ofstream(records / "thongtin.txt") << "3\n60\n40\n";
    std::ofstream(records / "info.txt") << "3\n";  // level 3 already celebrated
  }

  engine::SdlBackendOptions o;
  o.assetRoot = std::string(FERNWICK_PACKAGE_DIR) + "/assets";
  o.fixedFrameSeconds = 1.0 / 60;
  o.targetFps = 0;
  o.windowWidth = width;
  o.windowHeight = height;
  engine::SdlBackend backend(o);
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  engine::Engine e(backend, scenes, 7);
  app::registerTemplates(e);
  Player p{{e, out}};

  // The setup screen, then each of its panels.
  e.loadSceneNow("start_spdd");
  p.step(20);
  p.shot("start_spdd.png");
  p.type("gameObject", "10");
  p.step(5);
  p.shot("start_spdd-stake.png");
  p.type("gameObject", "");
  p.click("socau_5cau");
  p.step(5);
  p.shot("start_spdd-no-stake.png");
  p.click("XacNhanBnt");
  p.type("gameObject", "500");
  p.click("socau_10cau");
  p.step(5);
  p.shot("start_spdd-too-many-coins.png");
  p.click("XacNhanBnt_checktien");
  // The panel of a word database without words (shown as the check would show it).
  p.show("modalPanel_thieutu", true);
  p.step(5);
  p.shot("start_spdd-no-words.png");
  p.click("XacNhanBnt_thieutu");

  // A play of 10, all right: the round fanned out, listened to, paused, then the results.
  if (!p.startPlay("10", "socau_10cau")) return 1;
  p.step(45);
  p.shot("play_SPDD.png");
  p.click("btnchinh");
  p.answer(true);
  p.step(8);
  p.shot("play_SPDD-right.png");
  p.step(60);
  p.click("btnchinh");
  p.step(2);
  p.shot("play_SPDD-listened.png");
  p.click("OnPauseButton");
  p.step(5);
  p.shot("play_SPDD-paused.png");
  p.click("pausePanel/OnPauseButton");
  p.step(30);
  p.answer(false);
  p.step(8);
  p.shot("play_SPDD-wrong.png");
  // The wrong answer above lost this play: finish it, then play a won one.
  while (p.inPlay()) p.answer(true);
  p.stepUntilScene("win_SPDD");
  p.step(30);
  p.shot("win_SPDD-lost-10.png");

  if (!p.startPlay("10", "socau_10cau")) return 1;
  while (p.inPlay()) p.answer(true);
  p.stepUntilScene("win_SPDD");
  p.step(30);
  p.shot("win_SPDD-won-10.png");
  p.click("btShare_click");
  p.step(20);
  p.shot("win_SPDD-shared.png");

  // A play of 15, four answers before the clock runs out.
  if (!p.startPlay("5", "socau_15cau")) return 1;
  for (int i = 0; i < 4 && p.inPlay(); ++i) p.answer(i != 2);
  p.stepUntilScene("win_SPDD", 60 * 200);
  p.step(30);
  p.shot("win_SPDD-15.png");

  std::error_code ec;
  Conn::reset();
  fs::remove_all(data, ec);
  return 0;
}
