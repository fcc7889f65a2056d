// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/spelling/word_characters.h"

#include <cstdint>

namespace spelling {

namespace {

// Stray bytes 0x80 to 0xFF become 0xDC80 to 0xDCFF. decodeAt refuses surrogates as real
// characters, so these codes never collide with decoded text.
constexpr char32_t kStrayByteBase = 0xDC00;

// Decodes the code point at `pos`; `length` is its byte count (1 for a stray byte).
char32_t decodeAt(std::string_view s, std::size_t pos, std::size_t& length) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  std::size_t n = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    length = 1;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    n = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4;
    cp = b0 & 0x07;
  }
  // A continuation byte or 0xF8 and above leaves n at 0. The size check keeps the loop below from
  // reading past a sequence cut off by the end of the text.
  if (n == 0 || pos + n > s.size()) {
    length = 1;
    return kStrayByteBase + b0;
  }
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh by the
    // next call.
    if ((b & 0xC0) != 0x80) {
      length = 1;
      return kStrayByteBase + b0;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // The table is indexed by sequence length: C1 81 gives 0x41, below the two-byte minimum 0x80, so
  // C1 alone becomes 0xDCC1.
  if (cp < kMinimum[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    length = 1;
    return kStrayByteBase + b0;
  }
  length = n;
  return cp;
}

bool isCombiningMark(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
         (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

}  // namespace

std::vector<std::string> splitCharacters(std::string_view text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t length = 0;
    const char32_t cp = decodeAt(text, pos, length);
    // A combining accent joins the character before it; one at the very start stands alone.
    if (isCombiningMark(cp) && !out.empty()) {
      // The source bytes are copied rather than re-encoded from cp, which keeps malformed text
      // intact.
      out.back().append(text.substr(pos, length));
    } else {
      out.emplace_back(text.substr(pos, length));
    }
    pos += length;
  }
  return out;
}

std::vector<char32_t> codePoints(std::string_view character) {
  std::vector<char32_t> out;
  std::size_t pos = 0;
  while (pos < character.size()) {
    std::size_t length = 0;
    out.push_back(decodeAt(character, pos, length));
    pos += length;
  }
  return out;
}

// An empty character gives the bare prefix; the stray byte 0xFF gives "Pre/o56575".
std::string flowerTemplateName(std::string_view character) {
  std::string name = "Pre/o";
  bool first = true;
  for (char32_t cp : codePoints(character)) {
    if (!first) name += '+';
    name += std::to_string(static_cast<std::uint32_t>(cp));
    first = false;
  }
  return name;
}

}  // namespace spelling
