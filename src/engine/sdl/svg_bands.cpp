// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/svg_bands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

namespace engine::sdl {

namespace {

// Turns one SVG text into documents that each show a range of its rows. read() accepts a document
// only if its root tag can be rewritten, and records the root's geometry and the byte range of its
// attributes. fit() then gives the whole picture's pixel size, which band() needs to work out the
// view box slice of its rows. band() copies the text with new root attributes and changes no
// stored state.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Attribute {
  std::string name, value;
};

// The attributes of a tag's inside (after its name, before ">"); nothing when malformed.
std::optional<std::vector<Attribute>> attributes(std::string_view s) {
  std::vector<Attribute> out;
  std::size_t i = 0;
  while (true) {
    while (i < s.size() && isSpace(s[i])) ++i;
    // A "/" where a name would start is the end of a self-closing tag; one inside a quoted value
    // is never tested here.
    if (i >= s.size() || s[i] == '/') return out;
    const std::size_t nameBegin = i;
    while (i < s.size() && s[i] != '=' && !isSpace(s[i])) ++i;
    std::string name(s.substr(nameBegin, i - nameBegin));
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size() || s[i] != '=') return std::nullopt;
    ++i;
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return std::nullopt;
    const char quote = s[i++];
    const std::size_t end = s.find(quote, i);
    if (end == std::string_view::npos) return std::nullopt;
    out.push_back({std::move(name), std::string(s.substr(i, end - i))});
    i = end + 1;
  }
}

// A plain length in user units ("1080" or "1080px"); nothing for other units.
std::optional<float> length(const std::string& v) {
  char* end = nullptr;
  const float x = std::strtof(v.c_str(), &end);
  // Written as !(x > 0) so that NaN is refused along with zero and negative numbers.
  if (end == v.c_str() || !(x > 0) || !std::isfinite(x)) return std::nullopt;
  const std::string_view unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return x;
}

// Whether every "%" of the document is inside a gradient or stop tag.
bool percentOnlyInGradients(const std::string& svg) {
  for (std::size_t p = svg.find('%'); p != std::string::npos; p = svg.find('%', p + 1)) {
    // The nearest "<" before the "%" must still be open there: in "<text>50%</text>" the ">" comes
    // first, so the document is refused.
    const std::size_t open = svg.rfind('<', p);
    if (open == std::string::npos || svg.find('>', open) < p) return false;
    const std::string_view tag = std::string_view(svg).substr(open + 1);
    if (tag.rfind("linearGradient", 0) != 0 && tag.rfind("radialGradient", 0) != 0 &&
        tag.rfind("stop", 0) != 0)
      return false;
  }
  return true;
}

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

}  // namespace

std::optional<SvgBands> SvgBands::read(std::string svg) {
  if (!percentOnlyInGradients(svg)) return std::nullopt;
  std::size_t root = svg.find("<svg");
  // Whitespace must follow the name, so longer names that start with "svg" are passed over.
  while (root != std::string::npos && root + 4 < svg.size() && !isSpace(svg[root + 4]))
    root = svg.find("<svg", root + 4);
  if (root == std::string::npos) return std::nullopt;
  const std::size_t close = svg.find('>', root);
  if (close == std::string::npos) return std::nullopt;
  SvgBands b;
  b.rootBegin_ = root + 4;
  // For a self-closing root the range ends before the "/", so band() leaves "/>" in place.
  b.rootEnd_ = close > b.rootBegin_ && svg[close - 1] == '/' ? close - 1 : close;
  const auto attrs = attributes(std::string_view(svg).substr(b.rootBegin_, b.rootEnd_ - b.rootBegin_));
  if (!attrs) return std::nullopt;
  std::optional<float> width, height;
  std::string viewBox;
  for (const Attribute& a : *attrs) {
    if (a.name == "width")
      width = length(a.value);
    else if (a.name == "height")
      height = length(a.value);
    else if (a.name == "viewBox")
      viewBox = a.value;
    else if (a.name == "preserveAspectRatio")
      return std::nullopt;  // kept simple: the default only
    else
      b.keptAttributes_ += " " + a.name + "=\"" + a.value + "\"";
  }
  if (!viewBox.empty()) {
    // Commas may separate the four numbers too, and the stream below splits only at whitespace.
    std::replace(viewBox.begin(), viewBox.end(), ',', ' ');
    std::istringstream in(viewBox);
    if (!(in >> b.viewX_ >> b.viewY_ >> b.viewWidth_ >> b.viewHeight_) || !(b.viewWidth_ > 0) ||
        !(b.viewHeight_ > 0))
      return std::nullopt;
  }
  if (!width || !height) return std::nullopt;
  b.docWidth_ = *width;
  b.docHeight_ = *height;
  // Without a view box, user units are the document's own size, from 0 0. With one, proportions
  // may differ by 1 part in 10,000: for 1080 x 1920, a view of 540 x 960 passes and 540 x 961 does
  // not.
  if (viewBox.empty()) {
    b.viewWidth_ = b.docWidth_;
    b.viewHeight_ = b.docHeight_;
  } else if (std::fabs(b.viewWidth_ / b.viewHeight_ - b.docWidth_ / b.docHeight_) >
             1e-4f * b.docWidth_ / b.docHeight_) {
    return std::nullopt;  // a view box of other proportions than the picture: letterboxed inside it
  }
  b.svg_ = std::move(svg);
  return b;
}

void SvgBands::fit(int width, int height, int& outWidth, int& outHeight) const {
  // The smaller scale fits both sides: 1080 x 1920 asked for at 400 x 800 gives 400 x 711.
  const double scale =
      std::min(width / static_cast<double>(docWidth_), height / static_cast<double>(docHeight_));
  // A very thin picture could round to 0 pixels, hence the lower bound; width and height must be
  // at least 1 for the clamp to be valid.
  outWidth = std::clamp(static_cast<int>(std::lround(docWidth_ * scale)), 1, width);
  outHeight = std::clamp(static_cast<int>(std::lround(docHeight_ * scale)), 1, height);
}

std::string SvgBands::band(int outWidth, int outHeight, int top, int bottom) const {
  // The view box slice of the rows, stretched exactly onto them.
  const double perRow = viewHeight_ / static_cast<double>(outHeight);
  // With view box 0 0 1080 1920 at 540 x 960, a row is 2 units high, so rows [240, 480) get height
  // 240 and view box 0 480 1080 480. Rounding in fit() can make the two scales differ slightly;
  // "none" stretches over that, where the default would leave margins between bands.
  std::string root = " width=\"" + std::to_string(outWidth) + "\" height=\"" + std::to_string(bottom - top) +
                     "\" viewBox=\"" + number(viewX_) + " " + number(viewY_ + top * perRow) + " " +
                     number(viewWidth_) + " " + number((bottom - top) * perRow) +
                     "\" preserveAspectRatio=\"none\"" + keptAttributes_;
  std::string out;
  out.reserve(svg_.size() + root.size());
  out.append(svg_, 0, rootBegin_).append(root).append(svg_, rootEnd_, std::string::npos);
  return out;
}

}  // namespace engine::sdl
