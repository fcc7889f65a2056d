// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trigger.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_internal.h"

namespace engine {

// Finds the 2D areas that overlap and tells both objects when an overlap begins. The engine's step
// gathers the runnable areas, compares their world bounds pair by pair and looks up each touching
// pair in the contacts kept from the last run. Unknown pairs are notified after the new contacts
// are stored. The bounds are an upright box around the transformed corners, so a rotated area is
// tested as larger than it is.
void Trigger2D::bounds(float& minX, float& minY, float& maxX, float& maxY) const {
  const Mat4 m = transform().worldMatrix();
  const float hx = size.x / 2, hy = size.y / 2;
  const Vec3 corners[4] = {{offset.x - hx, offset.y - hy, 0},
                           {offset.x + hx, offset.y - hy, 0},
                           {offset.x - hx, offset.y + hy, 0},
                           {offset.x + hx, offset.y + hy, 0}};
  minX = minY = 1e30f;
  maxX = maxY = -1e30f;
  for (auto& c : corners) {
    const Vec3 w = m.transformPoint(c);
    minX = std::min(minX, w.x);
    minY = std::min(minY, w.y);
    maxX = std::max(maxX, w.x);
    maxY = std::max(maxY, w.y);
  }
}

// The engine's step of the trigger areas: pairs that began to overlap since the last frame tell
// both objects' components once.
void Engine::runTriggers() {
  std::vector<Trigger2D*> areas;
  for (Component* c : components_)
    if (auto* t = dynamic_cast<Trigger2D*>(c); t && detail::runnable(t)) areas.push_back(t);
  auto touching = [](Trigger2D* a, Trigger2D* b) {
    float ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    a->bounds(ax0, ay0, ax1, ay1);
    b->bounds(bx0, by0, bx1, by1);
    // Strict comparisons: areas that only share an edge, such as x from 0 to 1 and from 1 to 2, do
    // not touch.
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
  };
  auto known = [&](GameObject* a, GameObject* b) {
    for (auto& [x, y] : contacts_) {
      auto xa = x.lock(), ya = y.lock();
      if ((xa.get() == a && ya.get() == b) || (xa.get() == b && ya.get() == a)) return true;
    }
    return false;
  };
  std::vector<std::pair<std::weak_ptr<GameObject>, std::weak_ptr<GameObject>>> now;
  std::vector<std::pair<GameObject*, GameObject*>> begun;
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      GameObject* a = &areas[i]->gameObject();
      GameObject* b = &areas[j]->gameObject();
      if (a == b || !touching(areas[i], areas[j])) continue;
      if (!known(a, b)) begun.emplace_back(a, b);
      now.emplace_back(a->weak_from_this(), b->weak_from_this());
    }
  // Pairs that no longer touch drop out here, so they are announced again if they meet later.
  contacts_ = std::move(now);
  auto notify = [&](GameObject* self, GameObject* other) {
    const auto comps = self->components_.size();
    // Components added by a handler are not called in this round; the second test keeps the index
    // valid if a handler removes some.
    for (std::size_t k = 0; k < comps && k < self->components_.size(); ++k) {
      Component& c = *self->components_[k];
      if (!c.enabled()) continue;
      guarded(c, "onTriggerEnter2D", [&] { c.onTriggerEnter2D(*other); });
    }
  };
  for (auto& [a, b] : begun) {
    notify(a, b);
    notify(b, a);
  }
}

}  // namespace engine
