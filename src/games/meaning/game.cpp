#include "games/meaning/game.h"

namespace meaning {

void registerScenes(engine::SceneRegistry&) {}
void registerTemplates(engine::Engine&) {}

}  // namespace meaning
