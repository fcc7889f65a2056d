#include "app/catalog.h"

#include "selfcheck/scenes.h"
#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"
#include "words/companion_link.h"

namespace app {

void registerScenes(engine::SceneRegistry& scenes) {
  shell::registerShellScenes(scenes);
  selfcheck::registerSelfCheckScenes(scenes);
  words::registerCompanionScenes(scenes);
}

void registerTemplates(engine::Engine& e) { shell::registerShellTemplates(e); }

}  // namespace app
