#include "games/spelling/game.h"

namespace spelling {

void registerScenes(engine::SceneRegistry&) {}
void registerTemplates(engine::Engine&) {}

}  // namespace spelling
