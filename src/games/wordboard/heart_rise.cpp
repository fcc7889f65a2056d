// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/heart_rise.h"

#include <algorithm>

#include "effects/tweens.h"

namespace wordboard {

engine::Routine HeartRise::Rise() {
  const engine::Vec3 from = transform().localPosition();
  const engine::Vec3 size = transform().localScale();
  for (float t = 0; t < 1; t += engine().time().deltaTime / seconds) {
    // The scale grows from 0.6 to 1 over the first 15% of the life; at t = 0.075 it is 0.8.
    const float pop = t < 0.15f ? 0.6f + 0.4f * t / 0.15f : 1.0f;
    transform().setLocalScale(size * pop);
    transform().setLocalPosition({from.x, from.y + rise * t, from.z});
    // The clamp holds the heart opaque until t = 0.375, then it fades to 0 at t = 1.
    if (auto* r = drawnRenderer(gameObject())) r->color.a = std::clamp(1.6f - 1.6f * t, 0.0f, 1.0f);
    co_await engine::nextFrame();
  }
  engine().destroy(gameObject());
}

}  // namespace wordboard
