// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/wordboard/board_grid.h"

namespace wordboard {

void BoardGrid::update() {
  for (const auto& child : gameObject().children()) {
    // The destroyed check comes first, so a dead child takes no cell; a known id fails the insert
    // and stays put.
    if (child->destroyed() || !placed_.insert(child->id()).second) continue;
    child->transform().setLocalPosition(kit::gridCell(grid, next_ % cells, cells));
    ++next_;
  }
}

}  // namespace wordboard
