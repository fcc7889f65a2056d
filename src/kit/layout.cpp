// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/layout.h"

#include <algorithm>

namespace kit {

// Turns a grid or list definition and an item count into sizes and centres, with y falling as the
// index grows. Nothing is stored, so all calls for one grid or list need the same count.
engine::Vec2 gridSize(const GridDef& def, int count) {
  const int columns = std::max(1, std::min(def.columns, count));
  const int rows = count <= 0 ? 0 : (count + def.columns - 1) / std::max(1, def.columns);
  return {columns * def.cell.x + (columns - 1) * def.gap.x,
          rows * def.cell.y + std::max(0, rows - 1) * def.gap.y};
}

engine::Vec3 gridCell(const GridDef& def, int index, int count) {
  const int columns = std::max(1, def.columns);
  const int row = index / columns, column = index % columns;
  const int rows = (count + columns - 1) / columns;
  // Only a short last row differs: 5 cells in 3 columns leave 2 there, half a step to either side
  // of the middle.
  const int inRow = row == rows - 1 && count % columns ? count % columns : columns;
  const float stepX = def.cell.x + def.gap.x, stepY = def.cell.y + def.gap.y;
  const float x = def.centre.x + (column - (inRow - 1) / 2.0f) * stepX;
  const float y = def.centre.y + ((rows - 1) / 2.0f - row) * stepY;
  return {x, y, def.centre.z};
}

// With the defaults, 10 rows keep 110, 12 rows get 1200 / 12 = 100, and 22 rows stay at 56 and run
// past the bottom.
float rowHeightFor(const RowsDef& def, int count) {
  if (count <= 0) return def.rowHeight;
  const float fit = (def.top - def.bottom) / count;
  return std::max(def.minRowHeight, std::min(def.rowHeight, fit));
}

engine::Vec3 rowAt(const RowsDef& def, int index, int count) {
  const float h = rowHeightFor(def, count);
  return {def.x, def.top - h * (index + 0.5f), 0};
}

}  // namespace kit
