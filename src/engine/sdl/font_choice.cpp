// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/font_choice.h"

#include <filesystem>

namespace engine::sdl {

FontChoice chooseFont(const FontQuery& query, const FontLookup& lookup) {
  const std::string asked = query.family + " " + query.style;
  std::error_code present;
  if (std::filesystem::is_regular_file(query.fallback, present))
    return {query.fallback, "Font " + asked + ": " + query.fallback};
  const std::string found = lookup ? lookup(query.family, query.style) : std::string();
  if (found.empty()) return {query.fallback, "Font " + asked + ": none configured, using " + query.fallback};
  std::error_code ec;
  const std::filesystem::path path(found);
  if (path.filename() != query.fileName)
    return {query.fallback,
            "Font " + asked + ": configured " + found + " is another face, using " + query.fallback};
  if (!std::filesystem::is_regular_file(path, ec))
    return {query.fallback,
            "Font " + asked + ": configured " + found + " is missing, using " + query.fallback};
  return {found, "Font " + asked + ": " + found};
}

}  // namespace engine::sdl
