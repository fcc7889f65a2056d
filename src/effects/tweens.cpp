// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/tweens.h"

#include <algorithm>
#include <sstream>

// Animates objects with coroutines that run one step a frame. The three FadeTo routines share a
// pattern: draw the state for t, wait a frame, add the frame's share of the duration to t, and
// destroy the object once t reaches 1. The remaining effects set fixed scales, wait on a timer or
// act once.
engine::Renderer* drawnRenderer(engine::GameObject& object) {
  return object.getComponent<engine::Renderer>();
}

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

void setWhiteAlpha(engine::GameObject& o, float a) {
  // Replaces the whole colour, so a tint is lost and only the alpha varies. An object without a
  // renderer is left alone.
  if (auto* r = drawnRenderer(o)) r->color = {1, 1, 1, a};
}

float startAlpha(engine::GameObject& o) {
  auto* r = drawnRenderer(o);
  return r ? r->color.a : 1.0f;
}
}  // namespace

engine::Routine CardEffect::FadeTo(float value, float time) {
  alpha = startAlpha(gameObject());
  t = 0;
  s1 = 0.1f;
  s2 = 0.15f;
  while (true) {
    setWhiteAlpha(gameObject(), lerp(alpha, value, t));
    // Growth counts frames, not seconds: about 50 steps take the scale from (0.1, 0.15) to (0.6,
    // 0.65).
    if (s1 < 0.6f) {
      s1 += 0.01f;
      s2 += 0.01f;
    }
    transform().setLocalScale({s1, s2, 0});
    co_await engine::nextFrame();
    // With time 2 and frames of 0.02 s, t rises by 0.01, giving about 100 frames.
    t += engine().time().deltaTime / time;
    if (t >= 1) {
      engine().destroy(gameObject());
      co_return;
    }
  }
}

engine::Routine FlyScale::FadeTo(float value, float time) {
  alpha = startAlpha(gameObject());
  t = 0;
  while (true) {
    transform().translate(engine::Vec3{0, 1, 0} * engine().time().deltaTime);
    setWhiteAlpha(gameObject(), lerp(alpha, value, t));
    co_await engine::nextFrame();
    t += engine().time().deltaTime / time;
    if (t >= 1) {
      engine().destroy(gameObject());
      co_return;
    }
  }
}

engine::Routine ScaleBigger::FadeTo(float value, float time) {
  alpha = startAlpha(gameObject());
  t = 0;
  s = 1;
  while (true) {
    setWhiteAlpha(gameObject(), lerp(alpha, value, t));
    // Also per frame: at 60 frames a second, 2 s bring the scale to about 13.
    s += 0.1f;
    transform().setLocalScale({s, s, s});
    co_await engine::nextFrame();
    t += engine().time().deltaTime / time;
    if (t >= 1) {
      engine().destroy(gameObject());
      co_return;
    }
  }
}

void ScaleObject::scale() { transform().setLocalScale({1, 1, 1}); }
void ScaleObject::normal() { transform().setLocalScale({0.7f, 0.7f, 0.7f}); }

engine::Routine ScaleObject::myDelay() {
  while (true) {
    scale();
    // Real time keeps the pulse going while scaled time stands still.
    co_await engine::waitRealSeconds(0.5);
    normal();
    co_await engine::waitRealSeconds(0.5);
  }
}

engine::Routine labai::Delay() {
  co_await engine::waitSeconds(1.0);
  engine().destroy(gameObject());
}

void PopSound::start() { time = engine().time().deltaTime; }

void PopSound::update() {
  time += engine().time().deltaTime;
  if (time > 1.0f) engine().destroy(gameObject());
}

engine::Routine Delay::DelayTime() {
  // Reads the clock at each call, so the two log lines differ by the scaled time that passed
  // during one real second.
  auto gameTime = [this] {
    std::ostringstream s;
    s << engine().time().time;
    return s.str();
  };
  engine::log("Begin: " + gameTime());
  co_await engine::waitRealSeconds(1.0);
  engine::log("End: " + gameTime());
}

void ButtonEffect::onPointerDown(const engine::PointerEvent&) { transform().setLocalScale({1, 1, 0}); }
void ButtonEffect::onPointerUp(const engine::PointerEvent&) { transform().setLocalScale({1.2f, 1.2f, 0}); }

void RunObject::awake() { engine::platformLog().setEnabled(false); }
