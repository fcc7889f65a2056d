// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG encoding of captured frames.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend.h"

namespace engine {

// Encodes 24-bit RGB as PNG. Throws std::runtime_error on a malformed image.
std::vector<std::uint8_t> encodePng(const RgbImage& image);
// Writes the PNG to a file, replacing it. Throws std::runtime_error when the file cannot be written.
void savePng(const RgbImage& image, const std::string& path);

}  // namespace engine
