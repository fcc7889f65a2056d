// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Strict UTF-8 validation of outside text (no overlong forms, no surrogates, at most U+10FFFF),
// by the one check of storage/utf8.h.

#include <cstddef>
#include <optional>
#include <string_view>

namespace words {

// The byte offset of the first byte that breaks UTF-8, or none when all of `text` is valid.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

inline bool isValidUtf8(std::string_view text) { return !firstInvalidUtf8(text).has_value(); }

}  // namespace words
