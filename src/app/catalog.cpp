// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/catalog.h"

#include "audio/audio_manager.h"
#include "device/host.h"
#include "engine/save_state.h"
#include "games/meaning/game.h"
#include "games/pigquiz/game.h"
#include "games/spelling/game.h"
#include "games/wordboard/game.h"
#include "learning/learning_record.h"
#include "learning/review_entry.h"
#include "learning/scenes.h"
#include "learning/word_source.h"
#include "progress/setvatphamkhichoi.h"
#include "selfcheck/scenes.h"
#include "shell/scene_names.h"
#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"
#include "storage/path_app.h"
#include "words/conn.h"
#include "words/screens/companion_link.h"

namespace app {

// Collects the shell's and the games' scenes and templates for the engine, and puts back the state
// that outlives a scene. The shell's scenes go in first because the home screen is then looked up
// and added again under its own name, with a builder that wraps the shell's. resetGames and
// resetProcess don't call each other, so a full return to the start takes both.
void registerScenes(engine::SceneRegistry& scenes) {
  shell::registerShellScenes(scenes);
  selfcheck::registerSelfCheckScenes(scenes);
  words::registerCompanionScenes(scenes);
  learning::registerScenes(scenes);
  // The home screen with the way into a review, which the shell below the learning record cannot
  // build itself.
  if (const auto* home = scenes.find(scenes::Info)) {
    // The shell's builder is copied into the lambda, so the new scene doesn't depend on the
    // registry entry that home points to.
    scenes.add(scenes::Info, [build = *home](engine::Engine& e) {
      build(e);
      // Looked up only after build(e) has run, so that a Canvas made there is found; without one
      // the home screen stays as the shell built it.
      if (auto* canvas = e.find("Canvas"))
        learning::addReviewEntry(e, *canvas,
                                 {.name = "OnTap",
                                  .sprite = "images/button_red.svg",
                                  .text = "Ôn\n99 từ",
                                  .position = {-437, 80, 0},
                                  .size = {190, 190},
                                  .fontSize = 40});
    });
  }
  meaning::registerScenes(scenes);
  spelling::registerScenes(scenes);
  pigquiz::registerScenes(scenes);
  wordboard::registerScenes(scenes);
}

void registerTemplates(engine::Engine& e) {
  shell::registerShellTemplates(e);
  meaning::registerTemplates(e);
  spelling::registerTemplates(e);
  pigquiz::registerTemplates(e);
  wordboard::registerTemplates(e);
}

void resetGames() {
  meaning::resetState();
  spelling::resetState();
  pigquiz::resetState();
  wordboard::resetState();
}

void resetProcess() {
  engine::saveLedger().reset();
  Conn::reset();
  learning::LearningRecord::reset();
  learning::chosenSource() = {};
  PathApp::reset();
  device::setHost(nullptr);
  AudioManager::allSources.clear();
  setvatphamkhichoi::thoigianset = 0;
  setvatphamkhichoi::tienxset = 1;
}

}  // namespace app
