// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/text_fit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kit {

namespace {

// DejaVu Sans Bold advances for U+0020..U+007E, in 1/1000 em.
constexpr std::uint16_t kAsciiAdvance[95] = {
    348, 456,  521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415,  380, 365, 696, 696,  696,
    696, 696,  696, 696, 696, 696,  696, 400, 400, 838, 838, 838, 580, 1000, 774, 762, 734, 830,  683,
    683, 821,  837, 372, 372, 775,  637, 995, 837, 850, 733, 850, 770, 720,  682, 812, 774, 1103, 771,
    724, 725,  457, 365, 457, 838,  500, 500, 675, 716, 593, 716, 678, 435,  716, 712, 343, 343,  665,
    343, 1042, 712, 687, 716, 716,  493, 595, 478, 712, 652, 924, 645, 652,  582, 712, 365, 712,  838};
// Latin letters beyond ASCII (Vietnamese among them) are as wide as their base letter: the widest
// lower-case base ("đ") and the widest capital ("Ơ") bound them.
constexpr float kLatinLower = 0.716f;
constexpr float kLatinUpper = 0.874f;
constexpr float kOther = 1.0f;
constexpr float kSpace = 0.348f;
// Line advance of the font, in em.
constexpr float kLineSkip = 1.2f;  // 1.165, rounded up to whole pixels at small sizes
// Room for rounding of pixel sizes and glyph overhang.
constexpr float kSafety = 0.94f;

// Decodes one UTF-8 sequence at `i` (a broken byte counts as one unknown character).
char32_t next(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + extra >= s.size() + (extra ? 0 : 1)) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra ? b & (0x3F >> extra) : b;
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += extra + 1;
  return cp;
}

float advance(char32_t cp) {
  if (cp >= 0x20 && cp < 0x7F) return kAsciiAdvance[cp - 0x20] / 1000.0f;
  if (cp >= 0x300 && cp < 0x370) return 0;  // combining accents sit on the letter before
  if (cp >= 0xC0 && cp < 0xDF) return kLatinUpper;
  if (cp >= 0xDF && cp < 0x100) return kLatinLower;
  // Latin Extended-A and Vietnamese's own block pair each capital with the small letter after it.
  if ((cp >= 0x100 && cp < 0x180) || (cp >= 0x1E00 && cp < 0x1F00)) return cp % 2 ? kLatinLower : kLatinUpper;
  if (cp == 0x1A1 || cp == 0x1B0) return kLatinLower;  // ơ, ư
  if (cp >= 0x180 && cp < 0x250) return kLatinUpper;
  return kOther;
}

struct Word {
  float width;
  bool breakBefore;  // starts a new line (after a line break)
};

std::vector<Word> wordsOf(std::string_view text) {
  std::vector<Word> words;
  float width = 0;
  bool inWord = false, pendingBreak = false;
  auto finish = [&] {
    if (inWord) words.push_back({width, pendingBreak});
    if (inWord) pendingBreak = false;
    inWord = false;
    width = 0;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = next(text, i);
    if (cp == ' ') {
      finish();
    } else if (cp == '\n') {
      finish();
      pendingBreak = true;
    } else {
      inWord = true;
      width += advance(cp);
    }
  }
  finish();
  return words;
}

// Lines of the wrap at `lineEm`; 0 when a word cannot be placed whole. The renderer breaks a line
// only at a space that still fits on it, so a word that is followed by another one needs room for
// the space after it as well.
int wrappedLines(const std::vector<Word>& words, float lineEm) {
  int lines = words.empty() ? 0 : 1;
  float used = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool followed = i + 1 < words.size() && !words[i + 1].breakBefore;
    const float width = words[i].width + (followed ? kSpace : 0);
    if (width > lineEm) return 0;
    if (i > 0 && (words[i].breakBefore || used + width > lineEm)) {
      ++lines;
      used = 0;
    }
    used += width;
  }
  return lines;
}

}  // namespace

float textWidthEm(std::string_view utf8) {
  float width = 0;
  for (std::size_t i = 0; i < utf8.size();) width += advance(next(utf8, i));
  return width;
}

namespace {

// The sizes tried: from maxSize down to minSize in whole font units (or, for the small sizes of
// world units, in 1/64 of maxSize). Fitting is monotonic in the size, so the largest size that
// fits is found by bisection: a few measures of the text, whatever its length.
struct Sizes {
  float maxSize, minSize, step;
  int count;  // sizes maxSize - k * step for k in [0, count), then minSize last
  Sizes(float maxSize, float minSize)
      : maxSize(maxSize),
        minSize(std::min(minSize, maxSize)),
        step(std::min(1.0f, maxSize / 64)),
        count(step > 0 ? static_cast<int>((maxSize - this->minSize) / step) + 1 : 1) {}
  float at(int k) const {
    return k >= count ? minSize : std::max(minSize, maxSize - static_cast<float>(k) * step);
  }
};

template <class Fits>
std::optional<float> largestFitting(const Sizes& sizes, Fits fits) {
  if (fits(sizes.at(0))) return sizes.at(0);
  int bad = 0, good = sizes.count;  // at(good) is minSize
  if (!fits(sizes.at(good))) return std::nullopt;
  while (good - bad > 1) {
    const int mid = bad + (good - bad) / 2;
    (fits(sizes.at(mid)) ? good : bad) = mid;
  }
  return sizes.at(good);
}

}  // namespace

TextFit fitText(std::string_view text, engine::Vec2 box, float maxSize, float minSize, int maxLines) {
  const auto words = wordsOf(text);
  if (words.empty()) return {maxSize, 0, true};
  const float width = box.x * kSafety, height = box.y * kSafety;
  auto linesAt = [&](float size) { return size > 0 ? wrappedLines(words, width / size) : 0; };
  auto fits = [&](float size) {
    const int lines = linesAt(size);
    return lines > 0 && (maxLines <= 0 || lines <= maxLines) && lines * kLineSkip * size <= height;
  };
  const Sizes sizes(maxSize, minSize);
  if (const auto size = largestFitting(sizes, fits)) return {*size, linesAt(*size), true};
  return {sizes.minSize, std::max(1, linesAt(sizes.minSize)), false};
}

TextFit fitOneLine(std::string_view text, float width, float maxSize, float minSize) {
  return fitText(text, {width, std::numeric_limits<float>::max()}, maxSize, minSize, 1);
}

TextFit fitOrShorten(std::string& text, engine::Vec2 box, float maxSize, float minSize, int maxLines) {
  const TextFit whole = fitText(text, box, maxSize, minSize, maxLines);
  if (whole.fits) return whole;
  // The places where the text may be cut: before each character that is not an accent or a
  // joiner, so that a letter keeps its marks.
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const char32_t cp = next(text, i);
    if (at > 0 && !(cp >= 0x300 && cp < 0x370) && cp != 0x200D) cuts.push_back(at);
  }
  auto shortened = [&](std::size_t keep) {
    std::string s = text.substr(0, keep ? cuts[keep - 1] : 0);
    while (!s.empty() && (s.back() == ' ' || s.back() == ',' || s.back() == '\n')) s.pop_back();
    return s + "\u2026";
  };
  auto fitsAtFloor = [&](std::size_t keep) {
    return fitText(shortened(keep), box, minSize, minSize, maxLines).fits;
  };
  // The longest head that still fits with its ellipsis, by bisection over the cut places.
  std::size_t good = 0, bad = cuts.size() + 1;
  if (!fitsAtFloor(0)) {
    text.clear();
    return {minSize, 0, false};
  }
  while (bad - good > 1) {
    const std::size_t mid = good + (bad - good) / 2;
    (fitsAtFloor(mid) ? good : bad) = mid;
  }
  text = shortened(good);
  TextFit fit = fitText(text, box, minSize, minSize, maxLines);
  fit.fits = false;
  return fit;
}

TextFit fitLabel(engine::Text& label, float maxSize, float minSize) {
  const TextFit fit = fitText(label.text, label.transform().size(), maxSize, minSize);
  label.fontSize = fit.fontSize;
  return fit;
}

TextFit fitLabelOneLine(engine::Text& label, float maxSize, float minSize) {
  const TextFit fit = fitOneLine(label.text, label.transform().size().x, maxSize, minSize);
  label.fontSize = fit.fontSize;
  return fit;
}

TextFit fitLabelOrShorten(engine::Text& label, float maxSize, float minSize, int maxLines) {
  const TextFit fit = fitOrShorten(label.text, label.transform().size(), maxSize, minSize, maxLines);
  label.fontSize = fit.fontSize;
  return fit;
}

}  // namespace kit
