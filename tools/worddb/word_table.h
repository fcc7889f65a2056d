#pragma once
// The built-in word list as a tab-separated text table (word, mean, note, trans), parsed and
// checked before it becomes the packaged word database.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace worddb {

/// The required first line of the table.
inline constexpr std::string_view kWordTableHeader = "word\tmean\tnote\ttrans";
/// Longest `mean` or `note`, in characters: they stand on small buttons.
inline constexpr std::size_t kMaxMeaningLength = 30;

/// One accepted row. `line` is its 1-based line number in the table.
struct WordRow {
  int line = 0;
  std::string word;   // English word, letters with single inner spaces, hyphens or apostrophes
  std::string mean;   // Vietnamese meaning, precomposed; the quiz filters on its length
  std::string note;   // Vietnamese meaning that the games show
  std::string trans;  // IPA transcription between slashes
};

/// One problem found, with the 1-based line it is on (0 when it concerns the whole table).
struct WordTableError {
  int line = 0;
  std::string message;
};

/// Accepted rows in table order and every problem found. Rows with a problem are left out.
struct WordTable {
  std::vector<WordRow> rows;
  std::vector<WordTableError> errors;

  bool ok() const { return errors.empty(); }
};

/// Parses and validates the text of a table: header, four non-empty columns per row, word
/// characters, meanings in precomposed Vietnamese without hyphens, transcriptions in slashes, no
/// word twice (ignoring case) and no shown meaning twice (the word board could not pair them).
WordTable parseWordTable(std::string_view text);

/// Reads a table file and parses it; an unreadable file gives one error on line 0.
WordTable loadWordTable(const std::filesystem::path& path);

/// "PATH:LINE: message", or "PATH: message" for line 0: the form compilers use, so build logs
/// point at the row.
std::string describeError(const std::filesystem::path& path, const WordTableError& error);

}  // namespace worddb
