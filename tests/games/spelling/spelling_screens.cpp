// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the spelling game in a real window and saves the screens a reviewer looks at: the start
// screen with items picked, the play mid-word with flowers falling, the results of a won and of a
// lost round of 10 words, and the board of a round of 15. Taps go to flowers that show the needed letter, as
// a player's do.
//
//   xvfb-run -a build/tests/spelling_screens OUTPUT_FOLDER [WIDTHxHEIGHT]
//
// The window is 540 x 960 unless a size is given (e.g. 1280x720 for a wide one; the X screen must
// be larger than the window, or the window is shrunk to fit it). It also saves the share toast, the
// message of a play that could not be credited, and a long word of the player's own mid-play.
//
// The data folder is a fresh temporary one: the built-in words plus ten short words of the
// player's own, so that a round of 10 can be spelt within its time.

#include <algorithm>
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
#include "games/spelling/count_down_timer.h"
#include "games/spelling/flower_controller.h"
#include "games/spelling/text_manager.h"
#include "games/spelling/word_characters.h"
#include "storage/file_transaction.h"
#include "storage/path_app.h"
#include "window_player.h"
#include "words/conn.h"
#include "words/user_word_store.h"

namespace fs = std::filesystem;

namespace {

struct Player : fwtest::WindowPlayer {
  bool inPlay() { return e.activeScene()->name() == "vhtt-play"; }
  bool tapFlower(const std::string& letter) {
    for (int i = 0; i < 60 * 20 && inPlay(); ++i) {
      for (auto* f : e.findObjectsOfType<FlowerController>())
        if (f->letter() == letter) {
          e.clickObject(f->gameObject());
          step();
          return true;
        }
      step();
    }
    return false;
  }
  void spell(const std::string& word) {
    for (auto& c : spelling::splitCharacters(word))
      if (!tapFlower(c)) return;
  }
  std::string currentWord() {
    return TextManager::danhsach.at(static_cast<std::size_t>(TextManager::tuhientai_index)).LEARNWORD_NAME;
  }
};

}  // namespace

int main(int argc, char** argv) {
  int width = engine::kScreenWidth, height = engine::kScreenHeight;
  if ((argc != 2 && argc != 3) || (argc == 3 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2)) {
    std::cerr << "usage: spelling_screens OUTPUT_FOLDER [WIDTHxHEIGHT]\n";
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  const fs::path data =
      fs::temp_directory_path() / ("fernwick-spelling-screens-" + std::to_string(std::random_device{}()));
  fs::create_directories(data);
  auto host = std::make_unique<device::ScriptedHost>();
  host->setPersistentDataPath(data.string());
  host->setPackagePath(FERNWICK_PACKAGE_DIR);
  device::setHost(std::move(host));
  PathApp::reset();
  engine::platformLog().setEcho(false);

  {
    // The player's own words, and a record with items bought in the shop.
    auto* db = Conn::getConnection("tudien");
    if (!db) return 1;
    words::UserWordStore store(*db);
    store.addAllNew({{"cat", "con mèo"},
                     {"dog", "con chó"},
                     {"sun", "mặt trời"},
                     {"pen", "cây bút"},
                     {"box", "cái hộp"},
                     {"cup", "cái cốc"},
                     {"hat", "cái mũ"},
                     {"egg", "quả trứng"},
                     {"map", "bản đồ"},
                     {"key", "chìa khóa"}});
    const fs::path records = fs::path(PathApp::getPathFolder()) / "thongtin";
    fs::create_directories(records);
    std::ofstream(records / "thongtin.txt") << "3\n60\n25\n";
    std::ofstream(records / "muatimer.txt") << "1\n2\n0\n";
    std::ofstream(records / "muatien.txt") << "1\n0\n1\n";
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
  engine::Engine e(backend, scenes, 11);
  app::registerTemplates(e);
  Player p{{e, out}};

  // The start screen with a time bonus and a multiplier picked.
  e.loadSceneNow("vhtt");
  p.step(20);
  p.click("chontimer10");
  p.click("chontienx2");
  p.step(10);
  p.shot("vhtt.png");

  // A round of 10, all right.
  p.click("btn10");
  if (!p.stepUntilScene("vhtt-play")) return 1;
  p.step(150);
  const std::string first = p.currentWord();
  p.tapFlower(first.substr(0, 1));
  p.tapFlower(first.substr(1, 1));
  p.step(20);
  p.shot("vhtt-play.png");
  // The pause and the exit panels over the play.
  p.click("PauseButton");
  p.step(5);
  p.shot("vhtt-play-paused.png");
  p.click("OnPauseButton");
  p.click("ActivePanelExit");
  p.step(5);
  p.shot("vhtt-play-exit.png");
  p.click("Cancel");
  p.step();
  p.spell(first.substr(2));
  p.step(12);
  p.shot("vhtt-play-right.png");
  while (p.inPlay()) p.spell(p.currentWord());
  p.stepUntilScene("vhtt-end");
  p.step(30);
  p.shot("vhtt-end-won.png");

  // A round of 10 with four words right, one spelt backwards, the rest left to the clock.
  p.click("playAgain");
  p.stepUntilScene("vhtt");
  p.step(10);
  p.click("btn10");
  if (!p.stepUntilScene("vhtt-play")) return 1;
  p.step();
  for (int i = 0; i < 4 && p.inPlay(); ++i) p.spell(p.currentWord());
  std::string backwards = p.currentWord();
  std::reverse(backwards.begin(), backwards.end());
  p.spell(backwards);
  p.step(12);
  p.shot("vhtt-play-wrong.png");
  p.stepUntilScene("vhtt-end", 60 * 200);
  p.step(30);
  p.shot("vhtt-end-lost.png");

  // A round of 15: the longest board, two words answered before the clock runs out.
  p.click("playAgain");
  p.stepUntilScene("vhtt");
  p.step(10);
  p.click("btn15");
  if (!p.stepUntilScene("vhtt-play")) return 1;
  p.step();
  for (int i = 0; i < 2 && p.inPlay(); ++i) p.spell(p.currentWord());
  p.stepUntilScene("vhtt-end", 60 * 400);
  p.step(30);
  p.shot("vhtt-end-15.png");

  // The share control on the results, and the toast it shows.
  p.click("btShare_click");
  p.step(3);
  p.shot("vhtt-end-share.png");
  p.step(60 * 5);

  // A play whose credit cannot be written: the message, over the results.
  p.click("playAgain");
  p.stepUntilScene("vhtt");
  p.step(10);
  {
    // Only one word of the player's own now: a long one with a long meaning, drawn first.
    words::UserWordStore store(*Conn::getConnection("tudien"));
    for (const auto& w : store.list()) store.remove(w.LEARNWORD_ID);
    store.add({"internationalization", "sự quốc tế hóa, làm cho một sản phẩm dùng được ở nhiều nước"});
  }
  p.click("btn5");
  if (!p.stepUntilScene("vhtt-play")) return 1;
  p.step();
  // The long word of the player's own, if the round drew it, with a few letters made.
  for (int i = 0; i < 5 && p.currentWord() != "internationalization"; ++i) {
    p.click("bTuTiepTheo");
    p.step();
  }
  if (p.currentWord() == "internationalization") {
    // All the time the taps need: a letter of a long word comes seldom.
    if (auto* timer = e.find("CountDownTimer")) timer->getComponent<CountDownTimer>()->thoigian = 600;
    for (const char* c : {"i", "n", "t", "e", "r", "n", "a", "t"}) p.tapFlower(c);
    p.step(10);
    p.shot("vhtt-play-long.png");
  }
  storage::FileTransaction::setStepHook([](int) { throw std::runtime_error("no space left on device"); });
  p.click("ActivePanelExit");
  p.step();
  p.click("EndVHTT");
  p.stepUntilScene("vhtt-end");
  p.step(30);
  storage::FileTransaction::setStepHook(nullptr);
  p.shot("vhtt-end-not-credited.png");
  p.shot("vhtt-end-long.png");

  // No word at all: the start screen says so instead of starting.
  Conn::getConnection("tudien")->execute("DELETE FROM learnword");
  Conn::getConnection("tudien")->execute("DELETE FROM default_learnword");
  p.click("playAgain");
  p.stepUntilScene("vhtt");
  p.step(10);
  p.click("btn5");
  p.step(10);
  p.shot("vhtt-no-words.png");

  std::error_code ec;
  Conn::reset();
  fs::remove_all(data, ec);
  return 0;
}
