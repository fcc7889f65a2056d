// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small effects that scenes attach to objects (and to templates that scripts copy): fades that
// move or grow an object and then remove it, a pulse, a release enlargement, timed removals, and
// a switch for the platform log. Each runs by itself from the moment its object starts.

#include "engine/engine.h"
#include "engine/ui.h"

// The renderer colour that fades act on: the object's own picture or label.
engine::Renderer* drawnRenderer(engine::GameObject& object);

// Fades to transparent over 1 s while growing from (0.1, 0.15) by 0.01 a frame up to x = 0.6.
class CardEffect : public engine::Behaviour<CardEffect> {
 public:
  void start() override { startCoroutine(FadeTo(0, 1)); }
  engine::Routine FadeTo(float value, float time);

 private:
  float alpha = 1, t = 0, s1 = 0.1f, s2 = 0.15f;
};

// Rises along its own up axis at 1 unit a second and fades out over 2 s.
class FlyScale : public engine::Behaviour<FlyScale> {
 public:
  void start() override { startCoroutine(FadeTo(0, 2)); }
  engine::Routine FadeTo(float value, float time);

 private:
  float alpha = 1, t = 0;
};

// Fades out over 2 s while its uniform scale grows from 1 by 0.1 a frame.
class ScaleBigger : public engine::Behaviour<ScaleBigger> {
 public:
  void start() override { startCoroutine(FadeTo(0, 2)); }
  engine::Routine FadeTo(float value, float time);

 private:
  float alpha = 1, t = 0, s = 1;
};

// Pulses for ever on real time: scale 1, 0.5 s, scale 0.7, 0.5 s, ...
class ScaleObject : public engine::Behaviour<ScaleObject> {
 public:
  void start() override { startCoroutine(myDelay()); }
  engine::Routine myDelay();
  void scale();
  void normal();
};

// Removes its object after 1 s of scaled time.
class labai : public engine::Behaviour<labai> {
 public:
  void start() override { startCoroutine(Delay()); }
  engine::Routine Delay();
};

// Removes its object once it has lived more than 1 s.
class PopSound : public engine::Behaviour<PopSound> {
 public:
  void start() override;
  void update() override;

 private:
  float time = 0;
};

// Logs the game time, waits 1 s of real time, logs it again.
class Delay : public engine::Behaviour<Delay> {
 public:
  void start() override { startCoroutine(DelayTime()); }
  engine::Routine DelayTime();
};

// Press: scale (1, 1, 0); release: scale (1.2, 1.2, 0).
class ButtonEffect : public engine::Behaviour<ButtonEffect> {
 public:
  int button = 0;  // a ButtonType value set by the scene; not read
  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
};

// Switches the platform log off for the rest of the process when its object wakes.
class RunObject : public engine::Behaviour<RunObject> {
 public:
  void awake() override;
};
