// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board panel's arrangement: each child that arrives takes the next cell of a grid, and a
// child that leaves leaves its cell empty, so the buttons still in play never move under the
// player's finger.

#include <cstdint>
#include <unordered_set>

#include "engine/engine.h"
#include "kit/layout.h"

namespace wordboard {

class BoardGrid : public engine::Behaviour<BoardGrid> {
 public:
  kit::GridDef grid;
  int cells = 20;

  // Runs before the frame is drawn, so new children never show at the place they were made.
  void update() override;

 private:
  std::unordered_set<std::uint64_t> placed_;
  int next_ = 0;
};

}  // namespace wordboard
