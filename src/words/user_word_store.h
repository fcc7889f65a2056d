// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own words: the table learnword of a word database, changed only with bound
// parameters.
//
// Beside the columns the games read, learnword gets one of its own, LEARNWORD_KEY: the word and
// its meaning in composed form (NFC), indexed, so that finding a stored repeat is one lookup
// however many words there are. It is added to a database that lacks it on the first add; rows
// written without it (by an older program) or changed since get it then too.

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
  // skipped; returns how many were skipped so. The words come as prepareUserText leaves them
  // (composed): their keys are taken as they are.
  std::size_t addAllNew(const std::vector<NewWord>& words);
  // The stored word with exactly this word and meaning (compared in composed form, NFC), if any.
  std::optional<LearnWord> findSame(const NewWord& word);
  // All words by LEARNWORD_ID.
  std::vector<LearnWord> list();
  std::optional<LearnWord> find(std::int64_t id);
  // Whether a word with this LEARNWORD_ID was there (and is now gone).
  bool remove(std::int64_t id);

  // The value of LEARNWORD_KEY for a word and meaning.
  static std::string keyOf(const std::string& word, const std::string& meaning);

 private:
  // Adds the key column, its index and its trigger where missing, and fills the keys missing.
  void ensureKeys();

  device::SqliteConnection& db_;
  bool keysReady_ = false;
};

}  // namespace words
