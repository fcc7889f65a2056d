// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting a label to its box: the text wraps at spaces, and when the wrapped lines still do not
// fit (or one word is wider than the box) the font gets smaller, down to a floor. The widths are
// those of the game's font (DejaVu Sans Bold), rounded up, so a fitted label never spills over
// its box whether it is drawn bold or not.

#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/ui.h"

namespace kit {

// The advance of a text in em of the game's font: exact for ASCII, the base letter's width
// (rounded up) for precomposed Vietnamese letters, nothing for combining accents.
float textWidthEm(std::string_view utf8);

struct TextFit {
  float fontSize = 0;
  int lines = 0;
  bool fits = false;  // false: even minSize spills over; fontSize is then minSize
};

// The largest font size from maxSize down to minSize (in the box's units) at which the text,
// wrapped at spaces and at line breaks into at most maxLines lines (0: any number), fits the box.
TextFit fitText(std::string_view text, engine::Vec2 box, float maxSize, float minSize, int maxLines = 0);

// The largest font size from maxSize down to minSize at which the text stays on one line of
// `width` (fits is false, with minSize, when none does).
TextFit fitOneLine(std::string_view text, float width, float maxSize, float minSize);

// The one fit for texts of any length (a player's own words can be very long): the font gets
// smaller down to minSize, the text takes up to maxLines lines, and what still does not fit is cut
// short with "…" (the longest head that fits). fits is false when the text was cut; a box that
// cannot hold even "…" leaves the text empty.
TextFit fitOrShorten(std::string& text, engine::Vec2 box, float maxSize, float minSize, int maxLines = 2);

// Sets the label's font size by fitText for its object's rectangle.
TextFit fitLabel(engine::Text& label, float maxSize, float minSize);
// Sets the label's font size by fitOneLine for its object's width.
TextFit fitLabelOneLine(engine::Text& label, float maxSize, float minSize);
// Fits (and, when it must, shortens) the label's text by fitOrShorten for its object's rectangle.
TextFit fitLabelOrShorten(engine::Text& label, float maxSize, float minSize, int maxLines = 2);

}  // namespace kit
