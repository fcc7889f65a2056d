// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which file a system face is read from: the fixed path when the file is there (the usual case,
// which needs no font configuration: reading it takes milliseconds, and the first frame's text
// waits for the faces); else the font configuration's answer when it names the very file asked
// for; else the fixed path. The configuration matches by family and style and always answers
// something, another family when the asked one is missing, so its answer is checked.

#include <functional>
#include <string>

namespace engine::sdl {

struct FontQuery {
  std::string family;    // "DejaVu Sans"
  std::string style;     // "Book", "Bold"
  std::string fileName;  // the file the answer must be, "DejaVuSans.ttf"
  std::string fallback;  // the fixed path, taken first when the file is there
};

// The file the configuration matches for a family and style, or "" when it has none.
using FontLookup = std::function<std::string(const std::string& family, const std::string& style)>;

struct FontChoice {
  std::string path;
  std::string note;  // which file was taken and why, for the log
};

FontChoice chooseFont(const FontQuery& query, const FontLookup& lookup);

}  // namespace engine::sdl
