#pragma once
// The player's own words: the table learnword of a word database, changed only with bound
// parameters.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/sqlite_mapper.h"
#include "words/learn_word.h"

namespace words {

struct NewWord {
  std::string word;
  std::string meaning;
};

class UserWordStore {
 public:
  explicit UserWordStore(device::SqliteConnection& db) : db_(db) {}

  // Adds one word; returns its LEARNWORD_ID.
  std::int64_t add(const NewWord& word);
  // Adds every word in one transaction: all of them or, on any error, none. A word whose word
  // and meaning are exactly those of a stored word (or of an earlier word of the list) is
  // skipped; returns how many were skipped so.
  std::size_t addAllNew(const std::vector<NewWord>& words);
  // The stored word with exactly this word and meaning (compared in composed form, NFC), if any.
  std::optional<LearnWord> findSame(const NewWord& word);
  // All words by LEARNWORD_ID.
  std::vector<LearnWord> list();
  std::optional<LearnWord> find(std::int64_t id);
  // Whether a word with this LEARNWORD_ID was there (and is now gone).
  bool remove(std::int64_t id);

 private:
  device::SqliteConnection& db_;
};

}  // namespace words
