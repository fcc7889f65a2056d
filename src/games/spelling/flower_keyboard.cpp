// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/flower_keyboard.h"

#include "games/spelling/flower_controller.h"
#include "games/spelling/word_characters.h"

namespace {

// The lowest letter flower showing `character`.
FlowerController* lowestFlower(engine::Engine& e, const std::string& character) {
  FlowerController* best = nullptr;
  for (auto* f : e.findObjectsOfType<FlowerController>()) {
    // A flower that was just tapped is already marked destroyed and must not take a second tap.
    if (f->button != ButtonType::btnFlower || f->gameObject().destroyed()) continue;
    if (f->letter() != character) continue;
    // World y grows upwards, so the smallest y is the lowest flower. On a tie the first one found
    // stays.
    if (!best || f->transform().position().y < best->transform().position().y) best = f;
  }
  return best;
}

}  // namespace

void FlowerKeyboard::update() {
  engine::Engine& e = engine();
  if (e.timeScale() == 0 || (panelExit && panelExit->activeInHierarchy())) {
    // Dropping the queue keeps letters typed before a pause from tapping flowers once the play
    // resumes.
    pending_.clear();
    return;
  }
  const auto& input = e.input();
  for (auto& character : spelling::splitCharacters(input.textTyped)) pending_.push_back(std::move(character));
  if (!pending_.empty()) {
    // Copied before the erase, which destroys the queued string. One character leaves the queue
    // per frame, so "cat" typed at once taps c, a and t on three successive frames. A character
    // that no flower shows is dropped rather than kept waiting.
    const std::string character = pending_.front();
    pending_.erase(pending_.begin());
    if (auto* flower = lowestFlower(e, character)) e.clickObject(flower->gameObject());
  }
  if (!round) return;
  if (input.keysPressed.count("backspace")) round->bXoaKiTu();
  if (input.keysPressed.count("tab")) round->bTuTiepTheo();
}
