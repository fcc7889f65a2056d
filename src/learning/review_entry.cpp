// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/review_entry.h"

#include "kit/text_fit.h"
#include "learning/learning_record.h"
#include "learning/word_source.h"
#include "shell/navigation.h"

// Drives the review button: showDue sets its count and visibility, and OnTap selects review as the
// shared word source and opens the menu. ReviewEntryCount calls showDue, at once or one frame
// later, depending on whether the record is open.
ReviewEntry::ReviewEntry() { expose("OnTap", &ReviewEntry::OnTap); }

void ReviewEntry::showDue() {
  const int due = learning::dueCount(learning::nowSeconds());
  gameObject().setActive(due > 0);
  if (auto* t = gameObject().getComponentInChildren<engine::Text>()) {
    const bool twoLines = t->text.find('\n') != std::string::npos;  // as the button was built
    t->text = learning::reviewEntryText(due);
    // Only the first space becomes the line break: "Ôn 12 từ" turns into "Ôn", then "12 từ". The
    // break stays in the text, so a later call finds it again.
    if (twoLines) t->text.replace(t->text.find(' '), 1, "\n");
  }
}

void ReviewEntry::OnTap() {
  learning::chosenSource() = {learning::WordSource::Kind::Review, ""};
  // The first ButtonInfo found opens the menu; without one, only the source changes.
  for (auto* info : engine().findObjectsOfType<ButtonInfo>()) {
    info->MenuGame();
    return;
  }
}

void ReviewEntryCount::start() {
  if (!entry) return;
  if (learning::LearningRecord::sharedOpened()) {
    entry->showDue();
    return;
  }
  entry->gameObject().setActive(false);
  startCoroutine(countAfterFirstFrame());
}

engine::Routine ReviewEntryCount::countAfterFirstFrame() {
  co_await engine::nextFrame();
  // Looked up again because the entry may have gone during the wait.
  if (auto* e = entry.get()) e->showDue();
}

namespace learning {

std::string reviewEntryText(int due) { return "Ôn " + std::to_string(due) + " từ"; }

engine::Button& addReviewEntry(engine::Engine& e, engine::GameObject& canvas, const kit::ButtonDef& def) {
  kit::ButtonDef d = def;
  if (d.text.empty()) d.text = reviewEntryText(99);  // sized for two digits; the count comes later
  auto& b = kit::button(e, &canvas, d);
  auto& entry = b.gameObject().addComponent<ReviewEntry>();
  b.bind(entry, &ReviewEntry::OnTap);
  canvas.addComponent<ReviewEntryCount>().entry = entry;
  return b;
}

}  // namespace learning
