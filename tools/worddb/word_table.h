// SPDX-License-Identifier: GPL-3.0-or-later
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
  std::string topic;  // a key of words::kTopics, from the topic table
  std::string level;  // one of words::kLevels, from the topic table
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

/// The first line of the topic table, which gives every row of the word table a topic and a level.
inline constexpr std::string_view kTopicTableHeader = "word\ttopic\tlevel";

/// Sets the topic and level of every row of `table` from the text of a topic table; returns the
/// problems found, with lines of the topic table (a word of the word table that the topic table
/// lacks is reported on line 0). A word must appear once, with a known topic and level.
std::vector<WordTableError> applyTopicTable(WordTable& table, std::string_view text);

/// "PATH:LINE: message", or "PATH: message" for line 0: the form compilers use, so build logs
/// point at the row.
std::string describeError(const std::filesystem::path& path, const WordTableError& error);

}  // namespace worddb
