// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_table.h"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "utf8_text.h"

namespace worddb {

namespace {

// Every precomposed Vietnamese letter beyond ASCII, lower and upper case at the same index.
constexpr std::u32string_view kVietnameseLower =
    U"àáâãèéêìíòóôõùúýăđĩũơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ";
constexpr std::u32string_view kVietnameseUpper =
    U"ÀÁÂÃÈÉÊÌÍÒÓÔÕÙÚÝĂĐĨŨƠƯẠẢẤẦẨẪẬẮẰẲẴẶẸẺẼẾỀỂỄỆỈỊỌỎỐỒỔỖỘỚỜỞỠỢỤỦỨỪỬỮỰỲỴỶỸ";
// A letter's position links the two strings, so a new letter must go in both at the same place.
// This catches a difference in length, not a wrong order.
static_assert(kVietnameseLower.size() == kVietnameseUpper.size());

// Same order as the columns in a row, because checkRow uses the index to name an empty one.
constexpr std::array<std::string_view, 4> kColumns = {"word", "mean", "note", "trans"};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string asciiLowerCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = asciiLower(c);
  return out;
}

// ASCII capitals move by a fixed offset; other capitals are looked up by position. Whatever is not
// in the upper-case string, lower-case letters included, comes back unchanged.
char32_t vietnameseLower(char32_t cp) {
  if (cp >= U'A' && cp <= U'Z') return cp - U'A' + U'a';
  const auto at = kVietnameseUpper.find(cp);
  return at == std::u32string_view::npos ? cp : kVietnameseLower[at];
}

bool isMeaningCharacter(char32_t cp) {
  if (cp < 0x80) {
    const char c = static_cast<char>(cp);
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == ' ' || c == ',' || c == '(' || c == ')' ||
           c == '/';
  }
  return kVietnameseLower.find(cp) != std::u32string_view::npos ||
         kVietnameseUpper.find(cp) != std::u32string_view::npos;
}

bool isCombiningMark(char32_t cp) { return cp >= 0x0300 && cp <= 0x036F; }

std::string codePointName(char32_t cp) {
  std::ostringstream out;
  out << "U+" << std::uppercase << std::hex;
  // A stream's width lasts for one output, so it is set after the prefix and pads the number
  // alone: 0x301 gives U+0301.
  out.width(4);
  out.fill('0');
  out << static_cast<unsigned long>(cp);
  return out.str();
}

bool hasOuterSpace(std::string_view text) {
  return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

// Gives one more part than there are tabs, so a trailing tab yields an empty last column instead
// of a missing one. The parts are views into line and are valid only as long as its text.
std::vector<std::string_view> splitColumns(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const auto tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      out.push_back(line.substr(start));
      return out;
    }
    out.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

// Returns the message for the first problem, or nothing for a good word. The word must not be
// empty, because front() and back() are undefined on an empty view.
std::optional<std::string> checkWord(std::string_view word) {
  for (const char c : word) {
    if (!isAsciiLetter(c) && c != ' ' && c != '-' && c != '\'') {
      return "word \"" + std::string(word) +
             "\" may hold only English letters, spaces, hyphens and apostrophes";
    }
  }
  if (!isAsciiLetter(word.front()) || !isAsciiLetter(word.back())) {
    return "word \"" + std::string(word) + "\" must begin and end with a letter";
  }
  // Both ends are letters by now, so two neighbouring non-letters can only be inside. "ice-cream"
  // passes, while "rock - roll" fails at the hyphen because a space stands before it.
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (!isAsciiLetter(word[i]) && !isAsciiLetter(word[i - 1])) {
      return "word \"" + std::string(word) + "\" has two spaces, hyphens or apostrophes in a row";
    }
  }
  return std::nullopt;
}

// Shared by mean and note; column serves only to name the cell in the message. Decoding comes
// first because the later tests work on code points.
std::optional<std::string> checkMeaning(std::string_view column, std::string_view text) {
  const auto decoded = decodeUtf8(text);
  if (!decoded) return std::string(column) + " is not valid UTF-8";
  if (hasOuterSpace(text)) {
    return std::string(column) + " \"" + std::string(text) + "\" has a leading or trailing space";
  }
  for (const char32_t cp : *decoded) {
    // Hyphens and combining marks would also fail isMeaningCharacter; testing them first gives a
    // message that says what to change.
    if (cp == U'-') {
      return std::string(column) + " \"" + std::string(text) +
             "\" holds a hyphen, which the games remove from meanings";
    }
    if (isCombiningMark(cp)) {
      return std::string(column) + " \"" + std::string(text) + "\" holds a separate combining accent (" +
             codePointName(cp) + "): write the letter precomposed (NFC)";
    }
    if (!isMeaningCharacter(cp)) {
      return std::string(column) + " \"" + std::string(text) + "\" holds character " + codePointName(cp) +
             ", which a Vietnamese meaning does not use";
    }
  }
  // Counts code points, not bytes: "chạy" is 4 long although it takes 6 bytes. Exactly 30
  // characters still pass.
  if (decoded->size() > kMaxMeaningLength) {
    return std::string(column) + " \"" + std::string(text) + "\" is longer than " +
           std::to_string(kMaxMeaningLength) + " characters";
  }
  return std::nullopt;
}

std::optional<std::string> checkTranscription(std::string_view trans) {
  if (!decodeUtf8(trans)) return "trans is not valid UTF-8";
  // The length test refuses "//", and also a lone "/", whose one character would pass as both
  // first and last and make the size - 2 below wrap around.
  if (trans.size() < 3 || trans.front() != '/' || trans.back() != '/') {
    return "trans \"" + std::string(trans) + "\" must be an IPA transcription between slashes";
  }
  if (hasOuterSpace(trans.substr(1, trans.size() - 2))) {
    return "trans \"" + std::string(trans) + "\" has a space just inside its slashes";
  }
  return std::nullopt;
}

// Builds the key for finding repeated notes, so "Đi" and "đi" count as the same. Case is changed
// on code points because a letter such as Đ takes two bytes, which asciiLower would leave alone.
std::string lowerMeaningKey(std::string_view note) {
  // Only called on meanings that decoded cleanly; the quiz compares them in lower case.
  std::u32string lowered = decodeUtf8(note).value_or(std::u32string{});
  for (char32_t& cp : lowered) cp = vietnameseLower(cp);
  return encodeUtf8(lowered);
}

// Checks one data row on its own; the cross-row checks (duplicates) come after.
std::optional<std::string> checkRow(const std::vector<std::string_view>& columns) {
  if (columns.size() != kColumns.size()) {
    return "expected 4 tab-separated columns (word, mean, note, trans), found " +
           std::to_string(columns.size());
  }
  // Must run before checkWord, which reads the first and last character without testing for an
  // empty view.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].empty()) return "empty " + std::string(kColumns[i]);
  }
  if (auto problem = checkWord(columns[0])) return problem;
  if (auto problem = checkMeaning("mean", columns[1])) return problem;
  if (auto problem = checkMeaning("note", columns[2])) return problem;
  return checkTranscription(columns[3]);
}

}  // namespace

// Each bad line adds one error and is skipped, so a single run reports them all. A row passes
// checkRow, then the word map, then the note map, and joins rows only after all three. A row
// refused for its note has already claimed its word, so a later line with that word is reported as
// a duplicate too.
WordTable parseWordTable(std::string_view text) {
  WordTable table;
  // Both maps go from a lower-cased key to the line that first used it, which the messages quote.
  std::unordered_map<std::string, int> wordLines;
  std::unordered_map<std::string, int> noteLines;

  int lineNumber = 0;
  std::size_t start = 0;
  // A newline at the very end closes the last line and does not start an empty one. Without it,
  // end becomes the text size and start moves one past it, which also stops the loop.
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Files with CRLF line ends would otherwise fail the header comparison and carry the \r into
    // trans.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (lineNumber == 1) {
      if (line != kWordTableHeader) {
        table.errors.push_back({1, "the first line must be the header \"word<TAB>mean<TAB>note<TAB>trans\""});
      }
      continue;
    }

    if (line.empty()) {
      table.errors.push_back({lineNumber, "empty line"});
      continue;
    }
    const auto columns = splitColumns(line);
    if (auto problem = checkRow(columns)) {
      table.errors.push_back({lineNumber, *problem});
      continue;
    }

    WordRow row{lineNumber,
                std::string(columns[0]),
                std::string(columns[1]),
                std::string(columns[2]),
                std::string(columns[3]),
                {},
                {}};  // the topic table gives the topic and level
    // The word board draws ten rows of this table and pairs each button by the first row whose
    // word (or shown meaning) reads exactly like its label. Two drawn rows with the same word or
    // the same note would make one of their buttons match the wrong row, and the board could never
    // reach its ten pairs. Refusing repeats here, even ones that differ only in letter case, is
    // what keeps every board winnable.
    const auto [word, newWord] = wordLines.emplace(asciiLowerCopy(row.word), lineNumber);
    // emplace leaves an existing entry as it was, so word->second is still the first line.
    if (!newWord) {
      table.errors.push_back({lineNumber, "duplicate word \"" + row.word + "\" (first on line " +
                                              std::to_string(word->second) + ")"});
      continue;
    }
    // Only note has to be unique; two rows may share a mean.
    const auto [note, newNote] = noteLines.emplace(lowerMeaningKey(row.note), lineNumber);
    if (!newNote) {
      table.errors.push_back({lineNumber, "note \"" + row.note + "\" is already shown for the word on line " +
                                              std::to_string(note->second) +
                                              "; the word board could not tell the two apart"});
      continue;
    }
    table.rows.push_back(std::move(row));
  }

  // No line was read only if the text is empty. The other case is a correct header with nothing
  // after it; when rows were refused, their own errors already explain the empty result.
  if (lineNumber == 0) {
    table.errors.push_back({1, "the table is empty: the header line is missing"});
  } else if (table.rows.empty() && table.errors.empty()) {
    table.errors.push_back({0, "the table has no words"});
  }
  return table;
}

WordTable loadWordTable(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    WordTable table;
    table.errors.push_back({0, "cannot read the word table"});
    return table;
  }
  std::ostringstream content;
  content << in.rdbuf();
  // The temporary string lasts until the call returns, and the parser copies the cells it keeps
  // into WordRow, so no view outlives the text.
  return parseWordTable(content.str());
}

std::string describeError(const std::filesystem::path& path, const WordTableError& error) {
  std::string out = path.string();
  if (error.line > 0) out += ":" + std::to_string(error.line);
  return out + ": " + error.message;
}

}  // namespace worddb
