#include "app/catalog.h"

#include "games/meaning/game.h"
#include "games/pigquiz/game.h"
#include "games/spelling/game.h"
#include "games/wordboard/game.h"
#include "learning/scenes.h"
#include "selfcheck/scenes.h"
#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"
#include "words/screens/companion_link.h"

namespace app {

void registerScenes(engine::SceneRegistry& scenes) {
  shell::registerShellScenes(scenes);
  selfcheck::registerSelfCheckScenes(scenes);
  words::registerCompanionScenes(scenes);
  learning::registerScenes(scenes);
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

}  // namespace app
