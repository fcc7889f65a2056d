// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/layout.h"

#include <gtest/gtest.h>

using kit::GridDef;
using kit::RowsDef;

TEST(Layout, GridCellsAreCentredAndTheShortLastRowToo) {
  const GridDef grid{.columns = 3, .cell = {100, 50}, .gap = {10, 20}, .centre = {0, 0, 0}};
  const struct {
    int index, count;
    float x, y;
  } cases[] = {
      {0, 3, -110, 0},  {1, 3, 0, 0},   {2, 3, 110, 0},  // one full row
      {0, 4, -110, 35}, {3, 4, 0, -35},                  // the last row's one cell is centred
      {4, 5, 55, -35},                                   // two cells in the last row
  };
  for (const auto& c : cases) {
    const auto p = kit::gridCell(grid, c.index, c.count);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.index << "/" << c.count;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.index << "/" << c.count;
  }
  EXPECT_FLOAT_EQ(kit::gridSize(grid, 5).x, 320);
  EXPECT_FLOAT_EQ(kit::gridSize(grid, 5).y, 120);
}

TEST(Layout, RowsShrinkToFitButNotBelowTheirMinimum) {
  const RowsDef rows{.top = 500, .bottom = -500, .rowHeight = 110, .minRowHeight = 60};
  EXPECT_FLOAT_EQ(kit::rowHeightFor(rows, 5), 110);            // room to spare
  EXPECT_FLOAT_EQ(kit::rowHeightFor(rows, 15), 1000.0f / 15);  // 15 rows fit exactly
  EXPECT_FLOAT_EQ(kit::rowHeightFor(rows, 30), 60);            // a scroll is needed
  EXPECT_FLOAT_EQ(kit::rowAt(rows, 0, 5).y, 445);
  EXPECT_FLOAT_EQ(kit::rowAt(rows, 14, 15).y, -500 + 1000.0f / 30);
}
