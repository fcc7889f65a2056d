// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/flower_controller.h"

#include "games/spelling/text_manager.h"

void FlowerController::start() {
  if (auto* line = engine().find(kVanishingLineName)) {
    anchor_y = line->transform().position().y;
  } else {
    // Without the line a flower still leaves once it is below the bottom of the screen.
    anchor_y = -engine::kWorldUnitsHigh;
  }
}

void FlowerController::update() {
  // Multiplying by deltaTime keeps the fall independent of the frame rate: at speed 1, a frame of
  // 0.02 seconds moves the flower 0.02 world units.
  transform().translate(engine::Vec3{0, -1, 0} * (speed * engine().time().deltaTime));
  if (transform().position().y < anchor_y) engine().destroy(gameObject());
}

void FlowerController::onPointerDown(const engine::PointerEvent&) {
  // The time scale is 0 while the play is paused, so flowers ignore presses then.
  if (engine().timeScale() == 0) return;
  transform().setLocalScale({0.7f, 0.7f, 0});
}

void FlowerController::onPointerUp(const engine::PointerEvent&) {
  if (engine().timeScale() == 0) return;
  transform().setLocalScale({1, 1, 0});
  if (button != ButtonType::btnFlower) return;
  if (amthanhmat) engine().instantiate(*amthanhmat);
  // The mailbox is one static slot, not a queue: the text is what was tapped and the flag says a
  // letter is waiting. A second letter delivered before the round takes the first would overwrite
  // it.
  TextManager::nhaptext = letter();
  TextManager::flag = true;
  engine().destroy(gameObject());
}

std::string FlowerController::letter() const { return valueText ? valueText->text : std::string(); }

void FlowerController::fields(engine::FieldVisitor& f) {
  f("amthanhmat", amthanhmat)("valueText", valueText);
}
