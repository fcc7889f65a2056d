// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trigger.h"

#include <algorithm>

namespace engine {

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

}  // namespace engine
