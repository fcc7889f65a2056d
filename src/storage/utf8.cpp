// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/utf8.h"

#include <utf8proc.h>

namespace storage {

// Hands utf8proc the bytes from `at` to the end and turns its negative error codes into 0, so a
// stray or cut-off sequence and the end of the text give the same answer; a well-formed character
// gives 1 to 4.
std::size_t utf8CharLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  utf8proc_int32_t codepoint = -1;
  const utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                              static_cast<utf8proc_ssize_t>(text.size() - at), &codepoint);
  return n > 0 && codepoint >= 0 ? static_cast<std::size_t>(n) : 0;
}

}  // namespace storage
