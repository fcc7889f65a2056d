// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word-source choice of the start screens: a button showing the source of the next play
// ("Ngẫu nhiên", "Ôn tập (N)" or a topic) that opens the list of sources.

#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/choice_list.h"

class SourceChoice : public engine::Behaviour<SourceChoice> {
 public:
  engine::Ref<engine::Text> value;
  engine::Ref<engine::GameObject> panel;
  std::vector<engine::Ref<engine::Button>> options;

  SourceChoice();
  SourceChoice(const SourceChoice&) = delete;

  void start() override;
  void open();
  void close();
  // Option 0 "Ngẫu nhiên", 1 "Ôn tập", 2 and on the topics.
  void pick(int index);

  void fields(engine::FieldVisitor& f) override;

 private:
  void show();
  kit::ChoiceList list_;
  int due_ = 0;
};

namespace learning {

// Builds the choice on a start screen's canvas.
SourceChoice& addSourceChoice(engine::Engine& e, engine::GameObject& canvas, kit::Vec3 position,
                              kit::Vec2 size = {520, 140});

// The text of the chosen source: "Ngẫu nhiên", "Ôn tập (N)" or the topic's name.
std::string sourceName(int due);

}  // namespace learning
