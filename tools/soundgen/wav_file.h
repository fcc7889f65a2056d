// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-bit mono PCM WAV encoding.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

/// The bytes of a canonical 44-byte-header WAV file holding `pcm` at `sampleRate`.
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm, int sampleRate);

/// Writes `bytes` to `path` through a temporary file renamed into place, so an interrupted build
/// never leaves a truncated sound behind. Throws std::runtime_error on failure.
void writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace soundgen
