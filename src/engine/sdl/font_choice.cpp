// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/font_choice.h"

#include <filesystem>

namespace engine::sdl {

namespace {
// Picks a font file from the remembered answer, the fixed path or the lookup, in that order, and
// returns it with a note for the log. File checks report errors as false instead of throwing, so a
// folder that cannot be read counts as having no file.
bool isFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}
}  // namespace

std::string acceptedAnswer(const FontQuery& query, const std::string& found) {
  // The file name must match exactly: "DejaVuSans-Bold.ttf" is refused when "DejaVuSans.ttf" is
  // asked for.
  if (found.empty() || std::filesystem::path(found).filename() != query.fileName) return {};
  return isFile(found) ? found : std::string();
}

FontChoice chooseFont(const FontQuery& query, const FontLookup& lookup) {
  const std::string asked = "Font " + query.family + " " + query.style + ": ";
  // Used once the fixed path has failed isFile(), so the path it returns may well not open; that
  // shows when the file is read.
  auto fixedPath = [&](const std::string& why) {
    return FontChoice{
        .path = query.fallback, .note = asked + why + query.fallback, .askLater = false, .answer = {}};
  };
  if (!acceptedAnswer(query, query.remembered).empty())
    return {.path = query.remembered,
            .note = asked + query.remembered + " (as configured)",
            .askLater = false,
            .answer = {}};
  // The lookup is not called here; askLater leaves it to the caller.
  if (isFile(query.fallback))
    return {.path = query.fallback, .note = asked + query.fallback, .askLater = true, .answer = {}};
  const std::string found = lookup ? lookup(query.family, query.style) : std::string();
  if (found.empty()) return fixedPath("none configured, using ");
  // These are acceptedAnswer()'s tests taken one by one, so that the note can say which failed.
  if (std::filesystem::path(found).filename() != query.fileName)
    return fixedPath("configured " + found + " is another face, using ");
  if (!isFile(found)) return fixedPath("configured " + found + " is missing, using ");
  // answer is filled only here, so a fixed path is not remembered as if it had been configured.
  return {.path = found, .note = asked + found, .askLater = false, .answer = found};
}

}  // namespace engine::sdl
