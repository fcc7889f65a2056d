// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/spawn_flowers.h"

#include "games/spelling/flower_templates.h"
#include "games/spelling/text_manager.h"

// Drops random letter flowers at a repeating interval and reloads the shared templates when the
// round moves to another word. The constructor registers spawn under the name that start hands to
// invokeRepeating. On each update the spawner compares its own index with the round's, and on a
// change it first copies the characters, then builds the templates from them.
SpawnFlowers::SpawnFlowers() { expose("spawn", &SpawnFlowers::spawn); }

void SpawnFlowers::start() {
  beginTime = engine().random().range(1.0f, 3.0f);
  delayTime = engine().random().range(2.0f, 4.0f);
  CapNhatTu();
  XuLyPrefabs();
  invokeRepeating("spawn", beginTime, delayTime);
}

void SpawnFlowers::update() {
  if (index == TextManager::tuhientai_index) return;
  CapNhatTu();
  XuLyPrefabs();
}

void SpawnFlowers::CapNhatTu() {
  index = TextManager::tuhientai_index;
  dschu = TextManager::dschu;
  if (!dschu) {
    engine::log("NULL dschu");
    num = 0;
    return;
  }
  num = static_cast<int>(dschu->size());
}

void SpawnFlowers::XuLyPrefabs() {
  // Clears the old word's templates; an entry without a template stays empty, keeping the others
  // in place, and spawn skips its turn when it picks one.
  flowers.assign(static_cast<std::size_t>(num), {});
  if (!dschu) return;
  for (int i = 0; i < num && i < static_cast<int>(dschu->size()); ++i) {
    const std::string& character = (*dschu)[static_cast<std::size_t>(i)];
    engine::GameObject* tpl = spelling::flowerTemplate(engine(), character);
    if (!tpl) continue;
    if (auto* label = tpl->getComponentInChildren<engine::Text3D>()) label->text = character;
    flowers[static_cast<std::size_t>(i)] = tpl;
  }
}

void SpawnFlowers::spawn() {
  if (flowers.empty()) return;
  const int pick = engine().random().range(0, static_cast<int>(flowers.size()));
  const auto& tpl = flowers[static_cast<std::size_t>(pick)];
  if (!tpl) return;
  engine().instantiate(*tpl, transform().position(), transform().eulerAngles());
}
