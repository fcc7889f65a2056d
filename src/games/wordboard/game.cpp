#include "games/wordboard/game.h"

namespace wordboard {

void registerScenes(engine::SceneRegistry&) {}
void registerTemplates(engine::Engine&) {}

}  // namespace wordboard
