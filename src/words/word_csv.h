#pragma once
// The word list file of "fernwick words import": UTF-8 CSV with a header line, then one
// word,meaning record per word.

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

// Every word of the file, in order, with spaces and tabs trimmed from both ends of each field.
// Throws WordCsvError at the first problem: text that is not UTF-8, a malformed field, a missing
// header, a record without exactly two columns, an empty word or meaning.
std::vector<NewWord> readWordCsv(std::string_view text);

}  // namespace words
