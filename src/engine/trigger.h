// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D trigger area: a rectangle in the object's local units. When two areas begin to overlap,
// each object's components get one onTriggerEnter2D call with the other object.

#include "engine/object.h"

namespace engine {

class Trigger2D : public Behaviour<Trigger2D> {
 public:
  Vec2 size{1, 1};
  Vec2 offset{};
  // World-space bounds: min x, min y, max x, max y.
  void bounds(float& minX, float& minY, float& maxX, float& maxY) const;
};

}  // namespace engine
