// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/palette.h"

#include <algorithm>
#include <cmath>

namespace kit::palette {

namespace {
// Looks up the text colour for a button picture and computes the contrast of two colours from
// their luminance, ignoring alpha.
float linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }
}  // namespace

Color buttonText(std::string_view sprite) {
  for (const ButtonLook& b : buttons)
    if (b.sprite == sprite) return b.text;
  return ink;
}

// The lighter colour goes on top, so argument order does not matter: white and black give 1.05 /
// 0.05 = 21.
float contrast(Color a, Color b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace kit::palette
