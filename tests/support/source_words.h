// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the tests of the word sources: the topic of a built-in word, and misses stored as a play
// would store them.

#include <string>
#include <vector>

#include "device/sqlite_mapper.h"
#include "learning/learning_record.h"
#include "words/conn.h"

namespace fwtest {

inline std::string topicOf(const std::string& word) {
  struct Topic {
    std::string topic;
    static constexpr auto columns() { return std::tuple{device::column("topic", &Topic::topic)}; }
  };
  auto* db = Conn::getConnection("tudien");
  if (!db) return "";
  const auto rows = db->query<Topic>(
      "select DEFAULT_LEARNWORD_TOPIC as topic from default_learnword where DEFAULT_LEARNWORD_NAME = ?",
      word);
  return rows.empty() ? "" : rows.front().topic;
}

// Built-in words of the packaged list, missed once each in the pig quiz.
inline void missWords(const std::vector<std::string>& words) {
  for (const auto& w : words)
    learning::recordAnswer({.game = learning::kPigQuiz, .word = w, .meaning = "", .right = false});
}

}  // namespace fwtest
