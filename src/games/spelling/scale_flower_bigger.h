// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-shot effects: the object fades from its own alpha to transparent over 2 s of scaled time
// while it grows by a fixed step every frame from a scale of 0.3, then removes itself.

#include "engine/engine.h"

// Grows by 0.01 a frame (about 1.5 after 2 s at 60 frames a second).
class ScaleFlowerBigger : public engine::Behaviour<ScaleFlowerBigger> {
 public:
  void start() override { startCoroutine(FadeTo(0, 2)); }
  engine::Routine FadeTo(float value, float time);
};

// Grows by 0.03 a frame (about 3.9 after 2 s at 60 frames a second).
class ScaleFlowerBigger1 : public engine::Behaviour<ScaleFlowerBigger1> {
 public:
  void start() override { startCoroutine(FadeTo(0, 2)); }
  engine::Routine FadeTo(float value, float time);
};
