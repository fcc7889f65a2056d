// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/meaning/meaning_text.h"

#include <locale.h>
#include <wctype.h>

#include <vector>

namespace meaning {

namespace {

// The C library's Unicode character classes; C.UTF-8 ships with every glibc system. Without it
// only ASCII letters are lowered.
locale_t unicodeLocale() {
  // Opened once on first use and kept for the life of the program. It is null when neither name
  // exists, and isSpace and lower then fall back to ASCII.
  static const locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(0));
    return l;
  }();
  return loc;
}

struct Char {
  char32_t code;  // 0 for a byte that is not UTF-8
  std::size_t begin, end;
};

std::vector<Char> decode(std::string_view s) {
  std::vector<Char> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; a stray continuation byte such as 0x80
    // gets 0 and is rejected.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t code = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives 0xE9.
      code = (code << 6) | (c & 0x3F);
    }
    if (!ok) {
      // Skips a single byte, whatever length the lead byte promised, so a valid character right
      // after a broken one is still found.
      out.push_back({0, i, i + 1});
      ++i;
      continue;
    }
    out.push_back({code, i, i + len});
    i += len;
  }
  return out;
}

// Reverses decode: 0x111 becomes C4 91.
void encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isSpace(char32_t c) {
  // Undecoded bytes carry code 0 and must not be trimmed away as space.
  if (c == 0) return false;
  if (c == 0xA0 || c == 0xFEFF) return true;  // no-break space and a stray byte-order mark
  if (locale_t l = unicodeLocale()) return iswspace_l(static_cast<wint_t>(c), l);
  return c == ' ' || (c >= '\t' && c <= '\r');
}

char32_t lower(char32_t c) {
  if (locale_t l = unicodeLocale()) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), l));
  return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

}  // namespace

std::string trimLower(std::string_view text) {
  const auto chars = decode(text);
  // Text of white space alone ends with first equal to last and gives "".
  std::size_t first = 0, last = chars.size();
  while (first < last && isSpace(chars[first].code)) ++first;
  while (last > first && isSpace(chars[last - 1].code)) --last;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = first; i < last; ++i) {
    // The value of such a byte was lost in decoding, so it is copied from the source range.
    if (chars[i].code == 0)
      out.append(text.substr(chars[i].begin, chars[i].end - chars[i].begin));
    else
      encode(lower(chars[i].code), out);
  }
  return out;
}

std::string withoutHyphens(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Comparing bytes is enough, as UTF-8 never uses an ASCII byte inside a longer character.
  for (char c : text)
    if (c != '-') out += c;
  return out;
}

// A combining accent counts separately from its letter, and each undecodable byte counts as one.
std::size_t characterCount(std::string_view text) { return decode(text).size(); }

}  // namespace meaning
