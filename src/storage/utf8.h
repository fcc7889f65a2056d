// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one check of UTF-8 for text from outside (files, the command line, the keyboard): strict, as
// utf8proc reads it (no overlong forms, no surrogates, at most U+10FFFF).

#include <cstddef>
#include <string_view>

namespace storage {

// The length in bytes of the well-formed character at text[at], or 0 when none starts there.
std::size_t utf8CharLength(std::string_view text, std::size_t at);

}  // namespace storage
