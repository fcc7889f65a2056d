// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A falling letter flower: it falls along its own down axis, vanishes below the line named
// "So Ky Tu", and when tapped hands its letter to the round's mailbox (TextManager).

#include "engine/engine.h"
#include "engine/ui.h"
#include "shell/navigation.h"

class FlowerController : public engine::Behaviour<FlowerController> {
 public:
  // btnFlower for a letter flower; any other value only shows the press scaling.
  ButtonType button = ButtonType::btnFlower;
  engine::Ref<engine::GameObject> amthanhmat;  // copied to play the tap sound
  engine::Ref<engine::Text3D> valueText;       // shows the flower's letter
  float speed = 1;                             // world units per second
  float anchor_y = 0;                          // removed once below this height

  void start() override;
  void update() override;
  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
  void fields(engine::FieldVisitor& f) override;

  // The letter this flower delivers ("" without a label).
  std::string letter() const;
};

// The name of the object whose height is the flowers' vanishing line.
inline constexpr const char* kVanishingLineName = "So Ky Tu";
