// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/log_text.h"

#include "storage/utf8.h"

namespace storage {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 when there is none there.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  const std::size_t n = utf8CharLength(text, i);
  // C1 controls (U+0080 to U+009F) steer some terminals like escape sequences.
  if (n == 2 && static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
    return 0;
  return n;
}

}  // namespace

std::string quoted(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < text.size() && chars < kQuotedChars) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : sequenceLength(text, i);
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\' || n == 0) {
      // Control bytes and bytes that are no well-formed character are shown, not passed on.
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
      ++i;
    } else {
      out.append(text.substr(i, n));  // one character, never cut inside its bytes
      i += n;
    }
    ++chars;
  }
  out += "\"";
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace storage
