// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/utf8_check.h"

#include "storage/utf8.h"

namespace words {

std::optional<std::size_t> firstInvalidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {  // ASCII is always well formed
      ++i;
      continue;
    }
    const std::size_t n = storage::utf8CharLength(text, i);
    if (n == 0) return i;
    i += n;
  }
  return std::nullopt;
}

}  // namespace words
