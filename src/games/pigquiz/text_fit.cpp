#include "games/pigquiz/text_fit.h"

#include <algorithm>

namespace pigquiz {

namespace {
// Bold DejaVu Sans: the average advance of a lower-case letter, and the line height, per unit of
// font size.
constexpr float kGlyphWidth = 0.66f;
constexpr float kLineHeight = 1.2f;
}  // namespace

float fittedFontSize(const std::string& text, float width, float height, float largest) {
  int lines = 1, longest = 0, current = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    if ((c & 0xC0) != 0x80) longest = std::max(longest, ++current);  // count characters, not bytes
  }
  float size = largest;
  if (longest > 0) size = std::min(size, width / (kGlyphWidth * static_cast<float>(longest)));
  size = std::min(size, height / (kLineHeight * static_cast<float>(lines)));
  return std::max(size, 0.0f);
}

}  // namespace pigquiz
