// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/scale_flower_bigger.h"

#include <algorithm>

#include "effects/tweens.h"

namespace {

// Runs the effect for both classes, which differ only in the growth step: each frame it moves the
// alpha towards the target, adds the step to the scale, waits a frame and advances t by that
// frame's share of the duration.
engine::Routine growAndFade(engine::Component& self, float value, float time, float growth) {
  float s = 0.3f;
  auto* renderer = drawnRenderer(self.gameObject());
  const float alpha = renderer ? renderer->color.a : 1.0f;
  float t = 0;
  while (true) {
    if (renderer) renderer->color = {1, 1, 1, alpha + (value - alpha) * std::clamp(t, 0.0f, 1.0f)};
    s += growth;
    self.transform().setLocalScale({s, s, s});
    co_await engine::nextFrame();
    t += self.engine().time().deltaTime / time;
    // The object goes before the colour line could run with t at 1.
    if (t >= 1) {
      self.engine().destroy(self.gameObject());
      co_return;
    }
  }
}

}  // namespace

engine::Routine ScaleFlowerBigger::FadeTo(float value, float time) {
  return growAndFade(*this, value, time, 0.01f);
}
engine::Routine ScaleFlowerBigger1::FadeTo(float value, float time) {
  return growAndFade(*this, value, time, 0.03f);
}
