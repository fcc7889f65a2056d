// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text forms of the meanings on the answer buttons: trimmed, lower case, without "-".

#include <cstddef>
#include <string>
#include <string_view>

namespace meaning {

// Trimmed of white space at both ends and put in lower case. Vietnamese capitals, precomposed
// or a base letter before a combining accent, lower as any other letter; bytes that are not
// UTF-8 are kept as they are.
std::string trimLower(std::string_view text);

// The text with every "-" removed.
std::string withoutHyphens(std::string_view text);

// The number of characters (code points) of UTF-8 text, for log lines.
std::size_t characterCount(std::string_view text);

}  // namespace meaning
