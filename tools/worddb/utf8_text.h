// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small UTF-8 helpers for checking the word table. Only what validation needs: decoding to code
// points (rejecting malformed input) and counting characters the way SQLite's length() does.

#include <optional>
#include <string>
#include <string_view>

namespace worddb {

/// Decodes well-formed UTF-8 into code points. Returns nothing for malformed input: stray
/// continuation bytes, truncated sequences, overlong forms, surrogates or values past U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view text);

/// Encodes code points as UTF-8.
std::string encodeUtf8(std::u32string_view codePoints);

/// Number of code points in well-formed UTF-8 text (SQLite's length() of a TEXT value).
std::size_t codePointCount(std::string_view text);

}  // namespace worddb
