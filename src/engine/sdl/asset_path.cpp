// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/asset_path.h"

#include <string_view>

namespace engine::sdl {

// Checks a name part by part without touching the disk, then joins it to the root, adding a slash
// when the root lacks one.
std::optional<std::string> assetPath(const std::string& root, const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return std::nullopt;
  std::string_view rest = name;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    // Whole parts are compared, so "a..b/c" passes while "a/../c" is refused at its second part.
    if (part == "..") return std::nullopt;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  // With no root the name stays relative.
  if (root.empty()) return name;
  return root.back() == '/' ? root + name : root + "/" + name;
}

}  // namespace engine::sdl
