// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's font configuration asked for a family and style (a FontLookup). Each call reads
// the configuration and its caches (a few milliseconds): make it off the frame loop.

#include <string>

namespace engine::sdl {

// The file the configuration matches, or "" when there is none (or no font configuration).
std::string fontconfigLookup(const std::string& family, const std::string& style);

}  // namespace engine::sdl
