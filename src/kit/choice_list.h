// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A choice among many on one button: the button shows a caption over the value chosen, and
// pressing it opens a panel that lists the options in a grid of buttons. The caller labels the
// options and handles the presses; nothing here knows what is chosen.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/kit.h"

namespace kit {

struct ChoiceListDef {
  std::string name{};     // the button; its panel is name + "Panel", its options name + "0", "1" ...
  std::string caption{};  // small, over the value on the button
  Vec3 position{};
  Vec2 size{520, 140};
  std::string title{};  // the panel's title
  int options = 0;
  int columns = 3;
};

struct ChoiceList {
  engine::Button* button = nullptr;
  engine::Text* value = nullptr;  // the value shown on the button
  GameObject* panel = nullptr;    // hidden
  std::vector<engine::Button*> options{};
  engine::Button* close = nullptr;  // "Đóng"
};

ChoiceList choiceList(Engine& e, GameObject& canvas, const ChoiceListDef& def);

// Labels the options (a text per option; options without one are hidden) and marks the chosen one.
void setChoices(const ChoiceList& list, const std::vector<std::string>& texts, int chosen);

}  // namespace kit
