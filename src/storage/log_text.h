// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outside text (file content, command-line words, script lines) quoted in a log line: at most
// kQuotedChars characters, control characters escaped, and the length said when it was cut, so
// one huge bad line cannot flood the logs.

#include <cstddef>
#include <string>
#include <string_view>

namespace storage {

constexpr std::size_t kQuotedChars = 80;

// "\"" + the first kQuotedChars characters (UTF-8 characters kept whole; control bytes, C1
// controls, bytes of no well-formed character, '"' and '\\' as \xNN) + "\"", then
// "... (N bytes)" when the text was longer.
std::string quoted(std::string_view text);

}  // namespace storage
