// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the word board through the scene harness: the board being played, its buttons by label,
// and whole pairs clicked in a chosen order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/introspect.h"
#include "engine/ui.h"
#include "games/wordboard/add_data.h"
#include "learning/learning_record.h"
#include "learning/learning_stats.h"
#include "scene_harness.h"
#include "shell/scene_names.h"

namespace wbtest {

// Every board object alive, kept across loads or not.
inline std::vector<addData*> boards(SceneHarness& h) {
  std::vector<addData*> out;
  h.engine().forEachObject([&](engine::GameObject& o) {
    if (auto* b = o.getComponent<addData>(); b && !o.destroyed()) out.push_back(b);
  });
  return out;
}

// The board of the scene now loaded (the one whose panel is still there).
inline addData* currentBoard(SceneHarness& h) {
  for (addData* b : boards(h))
    if (b->panel && b->play()) return b;
  return nullptr;
}

// The buttons on the board panel, in the panel's order.
inline std::vector<engine::GameObject*> boardButtons(SceneHarness& h) {
  std::vector<engine::GameObject*> out;
  if (auto* board = currentBoard(h))
    for (auto& child : board->panel->children())
      if (!child->destroyed() && child->getComponent<engine::Button>()) out.push_back(child.get());
  return out;
}

inline std::string textOn(const engine::GameObject& o) { return engine::labelOf(o).value_or(""); }

inline engine::Color tintOf(const engine::GameObject& o) { return o.getComponent<engine::Image>()->color; }

// Loads the board scene at once and lets it build.
inline void openBoard(SceneHarness& h) {
  ASSERT_TRUE(h.load(std::string(scenes::PlayKNTT)));
  h.step();
}

enum class Order { WordFirst, MeaningFirst };

// Clicks the word and the meaning of pair i by their labels, one frame apart (as two taps are).
inline void clickPair(SceneHarness& h, int i, Order order) {
  const auto& play = *currentBoard(h)->play();
  const std::string first = order == Order::WordFirst ? play.words[i] : play.means[i];
  const std::string second = order == Order::WordFirst ? play.means[i] : play.words[i];
  h.clickLabel(first);
  h.step();
  h.clickLabel(second);
  h.step();
}

}  // namespace wbtest
