// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word list file of "fernwick words import": UTF-8 CSV of word,meaning records, with or
// without the header line "word,meaning" (or "từ,nghĩa", any letter case) first.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "words/user_word_store.h"

namespace words {

// What is wrong and on which line, in words for the player (Vietnamese).
struct WordCsvError : std::runtime_error {
  WordCsvError(int l, const std::string& message) : std::runtime_error(message), line(l) {}
  int line;
};

struct WordCsv {
  std::vector<NewWord> words;  // in file order, each field prepared as prepareUserText does
  bool hasHeader = false;      // false: the first line was taken as a word
};

// Throws WordCsvError at the first problem: text that is not UTF-8, a malformed field, an empty
// file, a record without exactly two columns, a word or meaning that cannot be stored.
WordCsv readWordCsv(std::string_view text);

// Whether a record is the header line: "word,meaning" or "từ,nghĩa" in any letter case.
bool isWordCsvHeader(const std::vector<std::string>& fields);

}  // namespace words
