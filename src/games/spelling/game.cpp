// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/game.h"

#include "games/spelling/count_down_timer.h"
#include "games/spelling/flower_templates.h"
#include "games/spelling/scenes.h"
#include "games/spelling/spawn_flowers.h"
#include "games/spelling/text_manager.h"
#include "games/spelling/vhht_start.h"
#include "shell/scene_names.h"

namespace spelling {

// Only the builder functions are handed over here. The results scene must keep the name
// scenes::vhtt_end, which CountDownTimer loads when the time runs out.
void registerScenes(engine::SceneRegistry& registry) {
  registry.add(std::string(scenes::vhtt), buildStart);
  registry.add(std::string(scenes::vhtt_play), buildPlay);
  registry.add(std::string(scenes::vhtt_end), buildEnd);
}

// Must run before the play scene is built, since buildPlay loads its sounds and effects by name.
void registerTemplates(engine::Engine& e) { registerFlowerTemplates(e); }

void resetState() {
  vhht_start::chonsoluong = 0;
  TextManager::tuhientai_index = 0;
  TextManager::danhsach.clear();
  TextManager::dschu.reset();
  TextManager::flag = false;
  TextManager::nhaptext.clear();
  SpawnFlowers::flowers.clear();
  SpawnFlowers::dschu.reset();
  // Repeats the initial value in CountDownTimer's declaration; change both together.
  CountDownTimer::tileVHTT = 2.0f;
}

}  // namespace spelling
