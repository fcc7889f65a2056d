// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/word_memory.h"

#include <algorithm>

#include "device/sqlite_mapper.h"

namespace learning {

namespace {

// Keeps one row per word with its memory state, so that a new answer is a small update instead of
// a replay of the history. The structs here name the SQL columns they are read from, and state()
// turns a stored row into the value the review functions work on. apply and rebuildFromAnswers
// both step that value with review::afterAnswer and write it through store. The table from
// schema() has to exist before any query runs.
struct StateRow {
  std::string word, meaning;
  double half_life = 0;
  std::int64_t last_at = 0, due_at = 0, answers = 0, lapses = 0;
  static constexpr auto columns() {
    return std::tuple{
        device::column("word", &StateRow::word),           device::column("meaning", &StateRow::meaning),
        device::column("half_life", &StateRow::half_life), device::column("last_at", &StateRow::last_at),
        device::column("due_at", &StateRow::due_at),       device::column("answers", &StateRow::answers),
        device::column("lapses", &StateRow::lapses)};
  }
  review::MemoryState state() const {
    review::MemoryState s;
    s.halfLife = half_life;
    s.last = last_at;
    s.due = due_at;
    s.answers = static_cast<int>(answers);
    s.lapses = static_cast<int>(lapses);
    return s;
  }
};

struct AnswerRow {
  std::string word, meaning;
  std::int64_t at = 0;
  bool correct = false;
  static constexpr auto columns() {
    return std::tuple{device::column("word", &AnswerRow::word),
                      device::column("meaning", &AnswerRow::meaning), device::column("at", &AnswerRow::at),
                      device::column("correct", &AnswerRow::correct)};
  }
};

struct Count {
  std::int64_t n = 0;
  static constexpr auto columns() { return std::tuple{device::column("n", &Count::n)}; }
};

struct Word {
  std::string word;
  static constexpr auto columns() { return std::tuple{device::column("word", &Word::word)}; }
};

// The seven placeholders follow the order of the arguments in store. For a word already in the
// table all figures are replaced, but an empty new meaning keeps the stored one, so an answer
// without a meaning does not wipe it.
const char* const kUpsert =
    "INSERT INTO word_memory (word, meaning, half_life, last_at, due_at, answers, lapses) "
    "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (word) DO UPDATE SET "
    "meaning = CASE WHEN excluded.meaning = '' THEN meaning ELSE excluded.meaning END, "
    "half_life = excluded.half_life, last_at = excluded.last_at, due_at = excluded.due_at, "
    "answers = excluded.answers, lapses = excluded.lapses";

void store(device::SqliteConnection& db, const std::string& word, const std::string& meaning,
           const review::MemoryState& s) {
  db.execute(kUpsert, word, meaning, s.halfLife, s.last, s.due, s.answers, s.lapses);
}

}  // namespace

const std::vector<const char*>& WordMemory::schema() {
  // SQLite uses an index on an expression only when a query contains the same expression, so
  // due_at - last_at has to stay written as it is in knownCount.
  static const std::vector<const char*> statements = {
      "CREATE TABLE word_memory ("
      "  word TEXT PRIMARY KEY,"
      "  meaning TEXT NOT NULL,"  // the meaning last shown with the word
      "  half_life REAL NOT NULL,"
      "  last_at INTEGER NOT NULL,"
      "  due_at INTEGER NOT NULL,"
      "  answers INTEGER NOT NULL,"
      "  lapses INTEGER NOT NULL)",
      "CREATE INDEX word_memory_by_due ON word_memory (due_at)",
      "CREATE INDEX word_memory_by_interval ON word_memory (due_at - last_at)",  // the known count
  };
  return statements;
}

void WordMemory::rebuildFromAnswers() {
  db_.execute("DELETE FROM word_memory");
  std::string word, meaning;
  review::MemoryState state;
  // Sorting by word, then id, brings each word's answers together in id order, so one running
  // state is enough. For cat, cat, dog it takes two steps, is stored when dog arrives and starts
  // again from empty.
  for (const auto& a :
       db_.query<AnswerRow>("SELECT word, meaning, at, correct FROM answers ORDER BY word, id")) {
    if (!state.fresh() && a.word != word) {
      store(db_, word, meaning, state);
      state = {};
    }
    word = a.word;
    meaning = a.meaning;
    state = review::afterAnswer(state, a.correct, a.at);
  }
  // The last word has no following row to trigger its store. With no answers at all the state is
  // still fresh and nothing is written.
  if (!state.fresh()) store(db_, word, meaning, state);
}

void WordMemory::apply(const std::string& word, const std::string& meaning, bool right, std::int64_t at) {
  const review::MemoryState before = stateOf(word).value_or(review::MemoryState{});
  store(db_, word, meaning, review::afterAnswer(before, right, at));
}

std::optional<review::MemoryState> WordMemory::stateOf(const std::string& word) {
  const auto rows = db_.query<StateRow>("SELECT * FROM word_memory WHERE word = ?", word);
  if (rows.empty()) return std::nullopt;
  return rows.front().state();
}

std::vector<review::DueWord> WordMemory::due(std::int64_t now, int limit) {
  std::vector<review::DueWord> out;
  // No LIMIT in the query: the order comes from sortDue, and cutting the rows before it could drop
  // words that belong at the front.
  for (const auto& row : db_.query<StateRow>("SELECT * FROM word_memory WHERE due_at <= ?", now))
    out.push_back({row.word, row.state()});
  review::sortDue(out);
  // A negative limit counts as 0; cast to size_t as it stands it would become a huge size.
  if (static_cast<int>(out.size()) > std::max(limit, 0))
    out.resize(static_cast<std::size_t>(std::max(limit, 0)));
  return out;
}

int WordMemory::dueCount(std::int64_t now) {
  const auto rows = db_.query<Count>("SELECT count(*) AS n FROM word_memory WHERE due_at <= ?", now);
  return rows.empty() ? 0 : static_cast<int>(rows.front().n);
}

int WordMemory::knownCount() {
  // Measures the interval from the last answer to the due time, not from now, so an overdue word
  // can still count as known.
  const auto rows = db_.query<Count>("SELECT count(*) AS n FROM word_memory WHERE due_at - last_at >= ?",
                                     review::kKnownInterval);
  return rows.empty() ? 0 : static_cast<int>(rows.front().n);
}

std::vector<DueEntry> WordMemory::dueList(std::int64_t now, int limit) {
  std::vector<DueEntry> out;
  const auto words = due(now, limit);
  // due hands back only the word and its state, so each meaning is read with a query of its own,
  // in the same order.
  for (const auto& d : words) {
    const auto rows = db_.query<StateRow>("SELECT * FROM word_memory WHERE word = ?", d.word);
    out.push_back({d.word, rows.empty() ? std::string() : rows.front().meaning});
  }
  return out;
}

std::set<std::string> WordMemory::answeredWords() {
  std::set<std::string> out;
  for (const auto& row : db_.query<Word>("SELECT word FROM word_memory")) out.insert(row.word);
  return out;
}

}  // namespace learning
