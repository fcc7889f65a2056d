// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pig field in world units (the world camera shows 10 units from the bottom of the screen to
// the top, centred on the origin): where the character may walk, where it starts again after a
// contact, the pigs' columns and the heights at which they turn.

#include "engine/math.h"

namespace pigquiz::field {

// The character's centre stays strictly inside these bounds.
inline constexpr double kLeft = -2.2;
inline constexpr double kRight = 2.0;
inline constexpr double kBottom = -4.15;
inline constexpr double kTop = 1.5;
// One press of an arrow moves the character this far.
inline constexpr float kStep = 0.5f;
// The bottom-left cell: the start and the reset corner.
inline constexpr engine::Vec3 kCorner{-2.12f, -3.91f, 0};

// The pigs run up and down these columns, which are columns of the character's grid
// (-2.12 + 0.5 k for k = 1, 4 and 7), so the character can stand in each pig's way.
// images/pigquiz/lawn.svg draws the lanes at these columns.
inline constexpr float kPigColumns[3] = {-1.62f, -0.12f, 1.38f};
// Where each pig starts, staggered so they do not run side by side.
inline constexpr float kPigStartY[3] = {-1.0f, 0.6f, -3.2f};
// A pig below kTurnLow turns upside down and heads up; above kTurnHigh it turns upright and
// heads down.
inline constexpr float kTurnLow = -4.0f;
inline constexpr float kTurnHigh = 2.0f;

// Trigger areas: narrow enough that the character touches a pig only in the pig's own column
// (neighbouring columns are 0.5 apart), tall enough that a pig at full speed never skips it.
inline constexpr engine::Vec2 kCharacterArea{0.4f, 0.44f};
inline constexpr engine::Vec2 kPigArea{0.5f, 0.7f};

// The lawn drawn under the field: the bounds with room for the character's picture, whose
// centre keeps inside them.
inline constexpr float kLawnMarginX = 0.28f;
inline constexpr float kLawnMarginY = 0.1f;
inline constexpr engine::Vec2 lawnSize() {
  return {static_cast<float>(kRight - kLeft) + 2 * kLawnMarginX,
          static_cast<float>(kTop - kBottom) + 2 * kLawnMarginY};
}
inline constexpr engine::Vec3 lawnCentre() {
  return {static_cast<float>(kLeft + kRight) / 2, static_cast<float>(kBottom + kTop) / 2, 0};
}

// Panel units (1920 from the bottom of the screen to the top) per world unit.
inline constexpr float kPanelPerWorld = 192.0f;

}  // namespace pigquiz::field

namespace pigquiz::slots {

// The pig's picture and how far its centre sits above the pig's origin (world units).
inline constexpr engine::Vec2 kBodySize{0.9f, 0.75f};
inline constexpr float kBodyRise = 0.1f;
// The sign that each pig carries its word on, how far below the origin it hangs, and the largest
// font on it.
inline constexpr engine::Vec2 kSignSize{1.3f, 0.46f};
inline constexpr float kSignDrop = -0.14f;
inline constexpr float kSignFontLargest = 0.34f;
// The largest font of an answer button's word (panel units), and the part of the button's width
// that the word may take (its ends are round).
inline constexpr float kButtonFontLargest = 54.0f;
inline constexpr float kButtonTextWidth = 0.82f;

}  // namespace pigquiz::slots
