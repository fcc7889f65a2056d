// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review scheduler's memory state of every answered word, kept in the learning record's
// table word_memory and brought up to date with each answer stored, so that the due and known
// counts read a few indexed rows whatever the length of the record.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "review/memory.h"
#include "review/session.h"

namespace device {
class SqliteConnection;
}

namespace learning {

struct DueEntry {
  std::string word, meaning;
};

class WordMemory {
 public:
  explicit WordMemory(device::SqliteConnection& db) : db_(db) {}

  // The statements that create the table; the learning record runs them in its migration.
  static const std::vector<const char*>& schema();
  // Fills the table from the answers already stored (once, when the table is new).
  void rebuildFromAnswers();

  // Applies one answer to the word's state; `meaning` is kept to show the word when it is due.
  void apply(const std::string& word, const std::string& meaning, bool right, std::int64_t at);

  std::optional<review::MemoryState> stateOf(const std::string& word);
  // The words due at `now`, in the order a review play asks them, at most `limit`.
  std::vector<review::DueWord> due(std::int64_t now, int limit);
  int dueCount(std::int64_t now);
  // Words remembered: the next review is at least review::kKnownInterval away.
  int knownCount();
  // The due words with their meanings, in review order, at most `limit`.
  std::vector<DueEntry> dueList(std::int64_t now, int limit);
  // Every word that has a state (answered at least once).
  std::set<std::string> answeredWords();

 private:
  device::SqliteConnection& db_;
};

}  // namespace learning
