// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spawn point of letter flowers. All spawners share one array of templates, one entry per
// character of the current word, and each drops a random entry at its own steady pace.

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

class SpawnFlowers : public engine::Behaviour<SpawnFlowers> {
 public:
  // Entry i is the template of the current word's i-th character.
  static inline std::vector<engine::Ref<engine::GameObject>> flowers;
  // The current word's characters (TextManager's list); absent before any round has started.
  static inline std::optional<std::vector<std::string>> dschu;

  float beginTime = 0;  // seconds before the first flower
  float delayTime = 0;  // seconds between flowers
  int num = 0;          // characters of the current word
  int index = -1;       // the word index the templates were last loaded for

  SpawnFlowers();
  void start() override;
  void update() override;

  // Takes the current word's characters from the round.
  void CapNhatTu();
  // Loads one template per character and writes the character on it.
  void XuLyPrefabs();
  // Drops one flower at this spawn point.
  void spawn();
};
