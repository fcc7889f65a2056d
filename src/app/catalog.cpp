#include "app/catalog.h"

#include "shell/scenes/common.h"
#include "shell/scenes/scenes.h"

namespace app {

void registerScenes(engine::SceneRegistry& scenes) { shell::registerShellScenes(scenes); }

void registerTemplates(engine::Engine& e) { shell::registerShellTemplates(e); }

}  // namespace app
