// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Joining an asset name ("images/flower.svg") to the asset root, refusing names that would
// leave it (absolute paths, ".." parts, backslashes).

#include <optional>
#include <string>

namespace engine::sdl {

std::optional<std::string> assetPath(const std::string& root, const std::string& name);

}  // namespace engine::sdl
