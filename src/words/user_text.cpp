// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/user_text.h"

#include <utf8proc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "words/utf8_check.h"

namespace words {

namespace {

// Checks a word or meaning and brings it to its stored form, and turns any text into something
// printable. prepareUserText trims tabs and spaces, checks the UTF-8, looks at each code point,
// composes, trims invisible marks and then counts. That order matters: decoding expects valid
// UTF-8, and the length limit applies to the composed, trimmed text. The composed, compatibility
// and case-folded forms all go through one wrapper around utf8proc.
bool isControl(utf8proc_int32_t cp) {
  if (cp < 0x80) return cp < 0x20 || cp == 0x7F;  // ASCII needs no table
  const auto category = utf8proc_category(cp);
  // Cc holds NUL, ESC, tab, CR and LF; Zl and Zp are the Unicode line and paragraph breaks.
  return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_ZL ||
         category == UTF8PROC_CATEGORY_ZP;
}

bool isLetter(utf8proc_int32_t cp) {
  // Setting bit 0x20 turns an ASCII capital into its small letter ('A' 0x41 becomes 'a' 0x61), so
  // one range covers both cases.
  if (cp < 0x80) return (cp | 0x20) >= 'a' && (cp | 0x20) <= 'z';
  const auto c = utf8proc_category(cp);
  // Relies on utf8proc numbering its letter categories in a row, Lu to Lo. Combining marks come
  // after them and do not count as letters.
  return c >= UTF8PROC_CATEGORY_LU && c <= UTF8PROC_CATEGORY_LO;
}

bool isDigit(utf8proc_int32_t cp) {
  if (cp < 0x80) return cp >= '0' && cp <= '9';
  const auto c = utf8proc_category(cp);
  // Nd to No also takes in letter-like numbers and others such as "½".
  return c >= UTF8PROC_CATEGORY_ND && c <= UTF8PROC_CATEGORY_NO;
}

bool isSpace(utf8proc_int32_t cp) { return utf8proc_category(cp) == UTF8PROC_CATEGORY_ZS; }

// Spaces and marks that draw nothing (zero-width space, byte-order mark, Hangul filler, ...).
bool isBlank(utf8proc_int32_t cp) {
  if (cp < 0x80) return cp == ' ';
  return isSpace(cp) || utf8proc_get_property(cp)->ignorable;
}

// Decodes one code point of valid UTF-8 at `at`; returns its length in bytes.
std::size_t decodeAt(std::string_view text, std::size_t at, utf8proc_int32_t& cp) {
  if (static_cast<unsigned char>(text[at]) < 0x80) {
    cp = static_cast<unsigned char>(text[at]);
    return 1;
  }
  const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + at,
                                  static_cast<utf8proc_ssize_t>(text.size() - at), &cp);
  // A failed decode still counts as one byte, so loops over the text move on and end.
  return n > 0 ? static_cast<std::size_t>(n) : 1;
}

std::string codePointName(utf8proc_int32_t cp) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
  return buffer;
}

bool isAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Case folding skips the ASCII shortcut, since "Apple" has to become "apple".
std::string mapped(std::string_view text, int options) {
  // Plain ASCII is its own composed and compatibility form (most English words are).
  if (!(options & UTF8PROC_CASEFOLD) && isAscii(text)) return std::string(text);
  utf8proc_uint8_t* out = nullptr;
  const auto length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &out, static_cast<utf8proc_option_t>(options));
  // utf8proc_map allocates the result with malloc, so it is released with free on every way out; a
  // null pointer after a failure is fine for free.
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(out, &std::free);
  if (length < 0) return std::string(text);  // only for invalid UTF-8, which callers refuse
  return std::string(reinterpret_cast<const char*>(out), static_cast<std::size_t>(length));
}

// Drops spaces and invisible marks from both ends of valid UTF-8 `text`: nobody can see, type or
// spell them.
void trimBlanks(std::string& text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    utf8proc_int32_t cp = 0;
    const auto n = decodeAt(text, begin, cp);
    if (!isBlank(cp)) break;
    begin += n;
  }
  std::size_t end = text.size();
  // Walks back to the first byte of the last character before decoding it. For "a" and U+200B (E2
  // 80 8B), start goes from 3 to 1 and end becomes 1. Stopping at begin leaves blank-only text
  // empty.
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    utf8proc_int32_t cp = 0;
    decodeAt(text, start, cp);
    if (!isBlank(cp)) break;
    end = start;
  }
  // The tail goes first, because erasing the front would shift `end`.
  text.erase(end);
  text.erase(0, begin);
}

}  // namespace

std::size_t maxLength(UserField field) {
  return field == UserField::Word ? kMaxWordLength : kMaxMeaningLength;
}

// Works on `text` in place, so a refusal can also leave it trimmed or composed.
std::optional<UserTextProblem> prepareUserText(std::string& text, std::string_view what, UserField kind) {
  const auto problem = [&](const std::string& why) { return UserTextProblem{std::string(what) + why}; };
  // Tabs and spaces around a field are left over from typing or a spreadsheet, not part of it.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    // The empty text is then refused below for having nothing visible.
    text.clear();
  } else {
    // Tabs at the ends must go before the loop below, which refuses them as control characters.
    // Cutting the end first keeps `first` correct.
    text.erase(text.find_last_not_of(" \t") + 1);
    text.erase(0, first);
  }
  if (!isValidUtf8(text)) return problem(" không phải văn bản UTF-8 hợp lệ");

  bool visible = false;
  for (std::size_t at = 0; at < text.size();) {
    utf8proc_int32_t cp = 0;
    at += decodeAt(text, at, cp);
    // Checked before the invisible marks are trimmed, so a line break at the very end is refused
    // too. Other control characters are named in the message: ESC gives U+001B.
    if (isControl(cp)) {
      const bool lineBreak = cp == '\n' || cp == '\r' || cp == 0x85 || cp == 0x2028 || cp == 0x2029;
      return problem((lineBreak ? " có chỗ xuống dòng" : " có ký tự điều khiển " + codePointName(cp)) +
                     ", không lưu được");
    }
    if (!isBlank(cp)) visible = true;
  }
  if (!visible) return problem(" bị trống hoặc chỉ có khoảng trắng");

  if (!isPlainlyComposed(text)) text = composedText(text);
  // Runs before counting, so a trailing U+00A0 does not use up the limit.
  trimBlanks(text);
  // Counts code points, not bytes: "táo" is 3 characters in 4 bytes. The meaning "7" passes the
  // letter test, the word "7" does not.
  std::size_t characters = 0;
  bool letter = false;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    utf8proc_int32_t cp = 0;
    at += decodeAt(text, at, cp);
    if (isLetter(cp) || (kind == UserField::Meaning && isDigit(cp))) letter = true;
  }
  if (!letter)
    return problem(kind == UserField::Word ? " không có chữ cái nào" : " không có chữ cái hay chữ số nào");
  // The limit itself is allowed: a word of 32 characters passes, one of 33 is refused.
  if (characters > maxLength(kind))
    return problem(" dài " + std::to_string(characters) + " ký tự, quá giới hạn " +
                   std::to_string(maxLength(kind)) + " ký tự");
  return std::nullopt;
}

bool isPlainlyComposed(std::string_view text) {
  // Neither range holds a code point that composing changes or that joins a neighbour.
  for (std::size_t at = 0; at < text.size();) {
    utf8proc_int32_t cp = 0;
    const std::size_t n = decodeAt(text, at, cp);
    // "ả" (U+1EA3) passes; "e" followed by U+0301 does not. A Greek letter also gives false, which
    // costs only the full mapping.
    if (cp >= 0x300 && (cp < 0x1E00 || cp > 0x1EFF)) return false;
    at += n;
  }
  return true;
}

std::string composedText(std::string_view text) {
  if (isPlainlyComposed(text)) return std::string(text);
  return mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE);
}

std::string compatibilityText(std::string_view text) {
  return mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT);
}

// Accents stay, so "Táo" becomes "táo". Folding can lengthen text: "ß" becomes "ss".
std::string caseFolded(std::string_view text) {
  return mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD);
}

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char buffer[16];
  for (std::size_t at = 0; at < text.size();) {
    // Four bytes hold the longest UTF-8 character, so each step checks a short piece. An error
    // further in is ignored until the loop gets there: in "abcé" the piece cuts "é" in half, but
    // "a" is still copied.
    const auto bad = firstInvalidUtf8(text.substr(at, 4));
    if (bad && *bad == 0) {
      std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(text[at]));
      out += buffer;
      ++at;
      continue;
    }
    utf8proc_int32_t cp = 0;
    const auto n = decodeAt(text, at, cp);
    // These three are control characters too, so they are tested before isControl to get their
    // short names.
    if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\r') {
      out += "\\r";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (isControl(cp)) {
      std::snprintf(buffer, sizeof buffer, cp < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(cp));
      out += buffer;
    } else {
      out.append(text.substr(at, n));
    }
    at += n;
  }
  return out;
}

}  // namespace words
