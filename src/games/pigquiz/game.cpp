#include "games/pigquiz/game.h"

namespace pigquiz {

void registerScenes(engine::SceneRegistry&) {}
void registerTemplates(engine::Engine&) {}

}  // namespace pigquiz
