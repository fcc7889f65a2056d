// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the five answer buttons of the play floating back and forth across their track.

#include <cstdint>
#include <vector>

#include "engine/engine.h"

// One moving answer button.
struct Btn {
  float speed = 1;         // along the button's own x axis, world units a second
  std::int32_t chieu = 1;  // 1: to the right, -1: to the left
  engine::Ref<engine::GameObject> gameObject;

  Btn() = default;
  explicit Btn(engine::GameObject* o) : gameObject(o) {}
};

class btn_controller : public engine::Behaviour<btn_controller> {
 public:
  // The track, in the local units of the buttons' parent.
  static constexpr float kLeftEnd = -438;
  static constexpr float kRightEnd = 432;
  static constexpr int kLowest = -399;
  static constexpr int kHighest = -15;

  // Space kept between two lanes beyond the buttons' own height, in the same units.
  static constexpr float kLaneMargin = 4;

  Btn btn1, btn2, btn3, btn4, btn5;

  // Finds the objects named "button1" .. "button5".
  void start() override;
  void update() override;
  void runButton(Btn& btn);
  void fields(engine::FieldVisitor& f) override;

 private:
  // A random height of the track on which `btn` passes clear of every other button that keeps
  // its lane this frame, so that no meaning hides another; when the track has no such height
  // (never with five buttons of the built height), the one farthest from the others.
  int newLane(const Btn& btn);
  std::vector<const Btn*> ran_;  // the buttons already moved this frame
};
