// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which file a system face is read from. The font configuration decides, but reading it takes
// milliseconds and the first frame's text waits for the faces, so its answer is remembered
// between runs (font_answers.h):
// 1. the remembered answer, when it still names the very file asked for;
// 2. else the fixed path when the file is there, and the configuration is asked later, off the
//    start-up path, for the next start;
// 3. else the configuration's answer when it names the very file asked for; else the fixed path.
// The configuration matches by family and style and always answers something, another family
// when the asked one is missing, so its answer is checked.

#include <functional>
#include <string>

namespace engine::sdl {

struct FontQuery {
  std::string family;      // "DejaVu Sans"
  std::string style;       // "Book", "Bold"
  std::string fileName;    // the file the answer must be, "DejaVuSans.ttf"
  std::string fallback;    // the fixed path
  std::string remembered;  // the configuration's answer of an earlier run ("" when none)
};

// The file the configuration matches for a family and style, or "" when it has none.
using FontLookup = std::function<std::string(const std::string& family, const std::string& style)>;

struct FontChoice {
  std::string path;
  std::string note;       // which file was taken and why, for the log
  bool askLater = false;  // taken without the configuration: ask it once the first frame is shown
  std::string answer;     // the configuration's accepted answer when it was asked, to remember
};

FontChoice chooseFont(const FontQuery& query, const FontLookup& lookup);

// `found` when the configuration's answer is the face asked for and the file is there, else "".
std::string acceptedAnswer(const FontQuery& query, const std::string& found);

}  // namespace engine::sdl
