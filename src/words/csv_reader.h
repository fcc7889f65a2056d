// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading of comma-separated text as RFC 4180 describes it: fields split by ",", records by a
// line break (CRLF, LF or CR), fields in double quotes may hold commas, line breaks and "" for
// one quote. Blank lines are skipped.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace words {

struct CsvRecord {
  int line = 0;  // the line on which the record starts, from 1
  std::vector<std::string> fields;
};

struct CsvError : std::runtime_error {
  enum class Problem {
    UnclosedQuote,   // a quoted field runs to the end of the text
    QuoteInField,    // a '"' inside a field that does not start with one
    TextAfterQuote,  // something other than ',' or a line break after a closing quote
  };
  CsvError(Problem p, int l);
  Problem problem;
  int line;
};

// Throws CsvError naming the line of the first malformed field.
std::vector<CsvRecord> parseCsv(std::string_view text);

}  // namespace words
