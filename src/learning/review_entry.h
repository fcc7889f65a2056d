// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ôn N từ": the way into a review from the home screen and the statistics screen. It shows the
// number of words due, is hidden when there is none, and opens the game menu with "Ôn tập" chosen
// as the word source of the next play.

#include "engine/engine.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "kit/kit.h"

class ReviewEntry : public engine::Behaviour<ReviewEntry> {
 public:
  ReviewEntry();
  // Chooses "Ôn tập" and opens the menu (through the screen's loading panel).
  void OnTap();
  // Shows the entry with the number of words due now, or hides it when there is none.
  void showDue();
};

// Counts the words due for the screen's entry. When the learning record is not open yet (the
// first screen of a start), the entry waits hidden until the first frame is on screen: opening
// the record takes a moment that the first frame should not wait for. It lives on the canvas,
// which stays active while the entry is hidden.
class ReviewEntryCount : public engine::Behaviour<ReviewEntryCount> {
 public:
  engine::Ref<ReviewEntry> entry;
  void start() override;
  void fields(engine::FieldVisitor& f) override { f("OnTap", entry); }

 private:
  engine::Routine countAfterFirstFrame();
};

namespace learning {

// The entry as a button on `canvas`; the screen must hold a ButtonInfo (the shell's navigation).
engine::Button& addReviewEntry(engine::Engine& e, engine::GameObject& canvas, const kit::ButtonDef& def);

// "Ôn N từ".
std::string reviewEntryText(int due);

}  // namespace learning
