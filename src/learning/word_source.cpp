// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/word_source.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>

#include "device/sqlite_mapper.h"
#include "engine/log.h"
#include "learning/learning_record.h"
#include "learning/word_memory.h"
#include "words/conn.h"
#include "words/default_learn_word.h"
#include "words/word_topics.h"

namespace learning {

namespace {

// Characters of UTF-8 text, as SQLite's length() counts them.
std::size_t characters(const std::string& s) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "mèo" has four bytes, but
  // the second byte of è is 0xA8, and 0xA8 & 0xC0 is 0x80, so the count is 3.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Changes A to Z only: bytes of multi-byte characters are left alone, so accented capitals and
// their small forms stay different.
std::string lowered(std::string s) {
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Collects words under a game's rules, each word once.
class Collector {
 public:
  Collector(int limit, const WordRules& rules) : limit_(std::max(limit, 0)), rules_(rules) {}
  bool full() const { return static_cast<int>(words_.size()) >= limit_; }
  // `shortText` is the text the meaning quiz's limit applies to.
  void add(LearnWord w, const std::string& shortText) {
    if (full()) return;
    // Twelve characters pass, thirteen do not. A word turned away here has not claimed its name
    // yet, so a later row with the same name and a shorter meaning can still get in.
    if (rules_.shortMeanings && characters(shortText) >= 13) return;
    // Has to come before the check on meanings, so that two that differ only in hyphens count as
    // alike.
    std::erase(w.LEARNWORD_MEAN, '-');
    // The name is taken here even if the meaning is then refused, so later rows of that name are
    // skipped as well.
    if (!names_.insert(lowered(w.LEARNWORD_NAME)).second) return;
    if (rules_.distinct && !meanings_.insert(lowered(w.LEARNWORD_MEAN)).second) return;
    words_.push_back(std::move(w));
  }
  std::vector<LearnWord> take() { return std::move(words_); }

 private:
  int limit_;
  WordRules rules_;
  std::vector<LearnWord> words_;
  std::set<std::string> names_, meanings_;
};

device::SqliteConnection& wordDb() {
  auto* db = Conn::getConnection("tudien");
  if (!db) throw std::runtime_error("no connection to the word database");
  return *db;
}

void addBuiltIn(Collector& out, const std::vector<Default_LearnWord>& rows) {
  for (const auto& row : rows) out.add(static_cast<LearnWord>(row), row.DEFAULT_LEARNWORD_MEAN);
}

// The row of an answered word: the player's own first, then the built-in one; else the word as
// the record last showed it.
void addAnswered(Collector& out, device::SqliteConnection& db, const DueEntry& due) {
  const auto own = db.query<LearnWord>("select * from learnword where LEARNWORD_NAME = ? limit 1", due.word);
  if (!own.empty()) return out.add(own.front(), own.front().LEARNWORD_MEAN);
  const auto builtIn = db.query<Default_LearnWord>(
      "select * from default_learnword where DEFAULT_LEARNWORD_NAME = ? limit 1", due.word);
  if (!builtIn.empty()) return addBuiltIn(out, builtIn);
  LearnWord w;
  w.LEARNWORD_NAME = due.word;
  w.LEARNWORD_MEAN = due.meaning;
  out.add(w, due.meaning);
}

void review(Collector& out, std::int64_t now) {
  auto& db = wordDb();
  std::set<std::string> answered;
  auto& record = LearningRecord::shared();
  if (record.usable()) {
    WordMemory memory(*record.connection());
    // Asks for up to 1000 due words, not just the number wanted, because the rules in add may turn
    // some away; the loop ends as soon as out is full.
    for (const auto& due : memory.dueList(now, 1000)) {
      if (out.full()) return;
      addAnswered(out, db, due);
    }
    // Stays empty when the record is not usable; every word below then counts as new.
    answered = memory.answeredWords();
  }
  // New words: the player's own, oldest first, a page at a time.
  for (std::int32_t after = 0; !out.full();) {
    // Each page starts after the last id of the one before: a page ending at id 230 is followed by
    // ids above 230. An empty page ends the loop.
    const auto page = db.query<LearnWord>(
        "select * from learnword where LEARNWORD_ID > ? order by LEARNWORD_ID limit 200", after);
    if (page.empty()) break;
    for (const auto& w : page)
      if (!answered.count(w.LEARNWORD_NAME)) out.add(w, w.LEARNWORD_MEAN);
    after = page.back().LEARNWORD_ID;
  }
  // Then the built-in words, the beginner core first.
  for (const auto level : words::kLevels) {
    if (out.full()) return;
    for (const auto& row :
         db.query<Default_LearnWord>("select * from default_learnword where DEFAULT_LEARNWORD_LEVEL = ? "
                                     "order by DEFAULT_LEARNWORD_ID",
                                     std::string(level)))
      if (!answered.count(row.DEFAULT_LEARNWORD_NAME)) addBuiltIn(out, {row});
  }
}

void topic(Collector& out, const std::string& key) {
  // No limit in the query, since the rules may refuse rows; the collector takes the first ones
  // that fit from the shuffled topic.
  addBuiltIn(out,
             wordDb().query<Default_LearnWord>(
                 "select * from default_learnword where DEFAULT_LEARNWORD_TOPIC = ? order by RANDOM()", key));
}

}  // namespace

WordSource& chosenSource() {
  static WordSource source;
  return source;
}

std::vector<LearnWord> sourceWords(const WordSource& source, int limit, const WordRules& rules,
                                   std::int64_t now) {
  // Declared outside the try block so that words collected before an exception are still returned.
  Collector out(limit, rules);
  try {
    if (source.kind == WordSource::Kind::Review) review(out, now);
    if (source.kind == WordSource::Kind::Topic) topic(out, source.topic);
  } catch (const std::exception& e) {
    engine::log(std::string("Word source: ") + e.what());
  }
  return out.take();
}

int dueCount(std::int64_t now) {
  try {
    auto& record = LearningRecord::shared();
    // An unusable record or a failed query gives 0, the same answer as no words due.
    if (record.usable()) return WordMemory(*record.connection()).dueCount(now);
  } catch (const std::exception& e) {
    engine::log(std::string("Word source: ") + e.what());
  }
  return 0;
}

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace learning
