// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions for the repeated layouts of screens: grids of tiles (the goods of the shop and of the
// item choice, the word board) and lists of rows (the results boards). Panel units, y up.

#include "engine/math.h"

namespace kit {

struct GridDef {
  int columns = 3;
  engine::Vec2 cell{300, 300};  // the size of one cell
  engine::Vec2 gap{30, 30};     // between cells
  engine::Vec3 centre{};        // of the whole grid
};
// The centre of cell `index` of a grid of `count` cells, filled row by row from the top left;
// the last row, when short, is centred.
engine::Vec3 gridCell(const GridDef& def, int index, int count);
// The width and height that a grid of `count` cells takes.
engine::Vec2 gridSize(const GridDef& def, int count);

struct RowsDef {
  float top = 600;          // the top edge of the first row
  float bottom = -600;      // no row reaches below this
  float rowHeight = 110;    // the height rows get while they fit
  float minRowHeight = 56;  // rows never get shorter than this
  float x = 0;
};
// Rows that fit between top and bottom: each row gets rowHeight, or less when `count` rows would
// not fit, but never less than minRowHeight (a longer list then needs a scroll).
float rowHeightFor(const RowsDef& def, int count);
// The centre of row `index`.
engine::Vec3 rowAt(const RowsDef& def, int index, int count);

}  // namespace kit
