// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ôn N từ": the way into a review from the home screen and the statistics screen. It shows the
// number of words due, is hidden when there is none, and opens the game menu with "Ôn tập" chosen
// as the word source of the next play.

#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/kit.h"

class ReviewEntry : public engine::Behaviour<ReviewEntry> {
 public:
  ReviewEntry();
  void start() override;
  // Chooses "Ôn tập" and opens the menu (through the screen's loading panel).
  void OnTap();
};

namespace learning {

// The entry as a button on `canvas`; the screen must hold a ButtonInfo (the shell's navigation).
engine::Button& addReviewEntry(engine::Engine& e, engine::GameObject& canvas, const kit::ButtonDef& def);

// "Ôn N từ".
std::string reviewEntryText(int due);

}  // namespace learning
