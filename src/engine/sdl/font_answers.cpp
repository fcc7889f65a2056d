// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/font_answers.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::sdl {

// Stores answers as lines of key, tab and path, where the key is itself family, tab and style;
// reading cuts at the second tab to get the same key back. Writing goes through a temporary file,
// so a failed write leaves the old file in place.
std::string fontAnswerKey(const std::string& family, const std::string& style) {
  return family + "\t" + style;
}

FontAnswers readFontAnswers(const std::string& file) {
  FontAnswers answers;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto first = line.find('\t');
    // Without a first tab npos is passed on, since npos + 1 would wrap to 0 and search from the
    // start.
    const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos || line.find('\t', second + 1) != std::string::npos) continue;
    std::string path = line.substr(second + 1);
    if (path.empty() || path.front() != '/') continue;
    // With a repeated key the later line wins.
    answers[line.substr(0, second)] = std::move(path);
  }
  return answers;
}

bool writeFontAnswers(const std::string& file, const FontAnswers& answers) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(file);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::ostringstream text;
  // A tab or line break in the path would split the entry when it is read back.
  for (const auto& [key, path] : answers)
    if (path.find_first_of("\t\n") == std::string::npos) text << key << '\t' << path << '\n';
  // Placed beside the target, so that the rename stays within one folder.
  const fs::path temporary = target.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << text.str();
    // A failed open or write shows here too, as the stream keeps its error state. The block closes
    // the file before the rename.
    if (!out.flush()) {
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, target, ec);
  if (!ec) return true;
  fs::remove(temporary, ec);
  return false;
}

}  // namespace engine::sdl
