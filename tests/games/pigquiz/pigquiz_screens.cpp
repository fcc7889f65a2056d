// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the pig quiz in a real window and saves the screens a reviewer looks at: the start screen
// with items picked and with too few words, the field with the character beside the pig of the
// word heard and just after touching it, the pause, the results of a won round of 5, of a lost
// round of 15 and of a play the record could not take.
//
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/tests/pigquiz_screens OUTPUT_FOLDER [WIDTHxHEIGHT]
//
// Every press is a pointer press at the control's place on the screen, as a player's is, so a
// control that something covers is not reached. The data folders are fresh temporary ones.

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/catalog.h"
#include "device/scripted_host.h"
#include "engine/engine.h"
#include "engine/png.h"
#include "engine/sdl/sdl_backend.h"
#include "games/pigquiz/field.h"
#include "games/pigquiz/play_g1.h"
#include "storage/path_app.h"
#include "window_player.h"
#include "words/conn.h"

namespace fs = std::filesystem;
namespace field = pigquiz::field;

namespace {

struct Player : fwtest::WindowPlayer {
  int column(float x) const { return static_cast<int>(std::lround((x - field::kCorner.x) / field::kStep)); }
  int row(float y) const { return static_cast<int>(std::lround((y - field::kCorner.y) / field::kStep)); }

  // Walks the character to the column left of the pig of `slot`, level with it.
  void besidePig(int slot) {
    const std::string pig = "g" + std::to_string(slot + 1);
    for (int i = 0; i < 600 && !(at(pig).y > -3.0f && at(pig).y < 0.5f &&
                                 e.find(pig)->transform().localEulerAngles().x == 0);
         ++i)
      step();
    for (int c = column(at("condau").x); c < column(field::kPigColumns[slot]) - 1; ++c) tap("ten2");
    for (int i = 0; i < 12; ++i) {
      const int want = std::max(0, std::min(10, row(at(pig).y)));
      const int now = row(at("condau").y);
      if (want == now) break;
      tap(want > now ? "ten3" : "ten4");
    }
  }
  // Answers the current question by its button.
  void answer(bool right) {
    const int slot = right ? Play_G1::sodung : (Play_G1::sodung + 1) % 3;
    tap("btn" + std::to_string(slot + 1));
  }
};

// A fresh data folder with a record of some play behind it.
fs::path freshDataFolder(const std::string& tag) {
  const fs::path data = fs::temp_directory_path() /
                        ("fernwick-pigquiz-screens-" + tag + "-" + std::to_string(std::random_device{}()));
  fs::create_directories(data);
  auto host = std::make_unique<device::ScriptedHost>();
  host->setPersistentDataPath(data.string());
  host->setPackagePath(FERNWICK_PACKAGE_DIR);
  device::setHost(std::move(host));
  PathApp::reset();
  Conn::reset();
  const fs::path records = fs::path(PathApp::getPathFolder()) / "thongtin";
  fs::create_directories(records);
  std::ofstream(records / "thongtin.txt") << "7\n180\n42\n";
  std::ofstream(records / "muatimer.txt") << "1\n0\n0\n";
  std::ofstream(records / "muatien.txt") << "1\n2\n0\n";
  std::ofstream(records / "info.txt") << "7\n";  // level 7 already celebrated
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: pigquiz_screens OUTPUT_FOLDER [WIDTHxHEIGHT]\n";
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  engine::SdlBackendOptions o;
  if (argc == 3 && std::sscanf(argv[2], "%dx%d", &o.windowWidth, &o.windowHeight) != 2) {
    std::cerr << "the window size reads WIDTHxHEIGHT, e.g. 1280x720\n";
    return 2;
  }
  engine::platformLog().setEcho(false);
  std::vector<fs::path> folders{freshDataFolder("play")};

  o.assetRoot = std::string(FERNWICK_PACKAGE_DIR) + "/assets";
  o.fixedFrameSeconds = 1.0 / 60;
  o.targetFps = 0;
  engine::SdlBackend backend(o);
  engine::SceneRegistry scenes;
  app::registerScenes(scenes);
  engine::Engine e(backend, scenes, 5);
  app::registerTemplates(e);
  Player p{{e, out}};

  // The start screen with a multiplier picked.
  e.loadSceneNow("start_CHRR");
  p.step(20);
  p.tap("chontienx2");
  p.step(10);
  p.shot("start_CHRR.png");

  // A round of 5: the character beside the pig of the word heard, then touching it.
  p.tap("socau_5cau");
  if (!p.stepUntilScene("play_CHRR")) return 1;
  p.step(30);
  p.tap("loa");
  const int right = Play_G1::sodung;
  p.besidePig(right);
  p.shot("play_CHRR-beside.png");
  for (int i = 0; i < 120 && Play_G1::sodapandung == 0; ++i) {
    p.besidePig(right);
    p.tap("ten2");
  }
  p.step(6);
  p.shot("play_CHRR-touched.png");
  p.tap("OnPauseButton");
  p.step(5);
  p.shot("play_CHRR-paused.png");
  p.tap("pausePanel/Card/OnPauseButton");
  while (p.scene() == "play_CHRR") p.answer(true);
  p.stepUntilScene("win_CHRR");
  p.step(40);
  p.shot("win_CHRR-won.png");

  // A round of 15 with a few wrong answers: the longest board.
  p.tap("PlayAgain");
  p.stepUntilScene("start_CHRR");
  p.step(5);
  p.tap("socau_15cau");
  if (!p.stepUntilScene("play_CHRR")) return 1;
  p.step(5);
  for (int q = 0; p.scene() == "play_CHRR"; ++q) {
    p.answer(q % 4 != 1);
    if (q == 1) p.shot("play_CHRR-correction.png");  // the right word and meaning after a miss
  }
  p.stepUntilScene("win_CHRR");
  p.step(40);
  p.shot("win_CHRR-15.png");

  // A play that the record cannot take: the coin file refuses the write.
  p.tap("PlayAgain");
  p.stepUntilScene("start_CHRR");
  p.step(5);
  p.tap("socau_5cau");
  if (!p.stepUntilScene("play_CHRR")) return 1;
  p.step(5);
  const std::string coinFile = PathApp::getPathFolder() + "thongtin/thongtin.txt";
  ::chmod(coinFile.c_str(), 0444);
  for (int q = 0; p.scene() == "play_CHRR"; ++q) p.answer(q != 2);
  p.stepUntilScene("win_CHRR");
  p.step(40);
  ::chmod(coinFile.c_str(), 0644);
  p.shot("win_CHRR-not-credited.png");

  // The start screen over a word database with one word only.
  folders.push_back(freshDataFolder("oneword"));
  if (auto* db = Conn::getConnection("tudien")) {
    db->execute("DELETE FROM default_learnword");
    db->execute("DELETE FROM learnword");
    db->execute("INSERT INTO learnword (LEARNWORD_NAME, LEARNWORD_MEAN) VALUES ('apple', 'quả táo')");
  }
  e.loadSceneNow("start_CHRR");
  p.step(10);
  p.shot("start_CHRR-too-few-words.png");

  std::error_code ec;
  Conn::reset();
  for (const auto& f : folders) fs::remove_all(f, ec);
  return p.ok ? 0 : 1;
}
