// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/user_word_store.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "words/user_text.h"
#include "words/utf8_check.h"

namespace words {

namespace {

const char* const kInsert =
    "insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN, LEARNWORD_KEY) values (?, ?, ?)";
const char* const kFindKey = "select * from learnword where LEARNWORD_KEY = ? order by LEARNWORD_ID limit 1";

struct Count {
  std::int64_t n = 0;
  static constexpr auto columns() { return std::tuple{device::column("n", &Count::n)}; }
};

// SQLite's page cache made large enough for the pages that adding `rows` words changes, while this
// lives. With the default (2 MB) a large import fills the cache before its commit, and SQLite then
// writes changed pages out in the middle of the transaction, syncing its journal first, and reads
// them back for the next rows. Memory is taken only as pages are used.
class LargerPageCache {
 public:
  LargerPageCache(device::SqliteConnection& db, std::size_t rows) : db_(db) {
    // About 200 bytes of table and index per word, in KiB (SQLite's default is 2000 KiB).
    const std::size_t wanted = rows / 5;
    if (wanted <= 2048) return;
    const auto now = db_.query<Count>("select cache_size as n from pragma_cache_size");
    if (now.empty()) return;
    previous_ = now.front().n;
    db_.execute("pragma cache_size = -" + std::to_string(std::min<std::size_t>(wanted, 256 * 1024)));
    changed_ = true;
  }
  ~LargerPageCache() {
    if (!changed_) return;
    try {
      db_.execute("pragma cache_size = " + std::to_string(previous_));
    } catch (const device::SqliteError&) {
      // The cache only stays larger until the connection closes.
    }
  }
  LargerPageCache(const LargerPageCache&) = delete;
  LargerPageCache& operator=(const LargerPageCache&) = delete;

 private:
  device::SqliteConnection& db_;
  std::int64_t previous_ = 0;
  bool changed_ = false;
};

// Rows of one INSERT of an import: well within SQLite's limits of 500 rows and 32766 parameters.
constexpr std::size_t kRowsPerInsert = 100;

std::string composedKey(const std::string& text) { return isValidUtf8(text) ? composedText(text) : text; }

// The key of texts already composed.
std::string keyOfComposed(const std::string& word, const std::string& meaning) {
  return std::to_string(word.size()) + ":" + word + meaning;
}

}  // namespace

std::string UserWordStore::keyOf(const std::string& word, const std::string& meaning) {
  // The word's length first: no pair of texts shares a key with another pair.
  return keyOfComposed(composedKey(word), composedKey(meaning));
}

void UserWordStore::ensureKeys() {
  if (keysReady_) return;
  const auto has = db_.query<Count>(
      "select count(*) as n from pragma_table_info('learnword') where name = 'LEARNWORD_KEY'");
  device::SqliteTransaction transaction(db_);
  if (has.empty() || has.front().n == 0) db_.execute("alter table learnword add column LEARNWORD_KEY TEXT");
  db_.execute("create index if not exists learnword_by_key on learnword (LEARNWORD_KEY)");
  // A word changed by someone else loses its key, and gets a new one below.
  db_.execute(
      "create trigger if not exists learnword_key_stale after update of LEARNWORD_NAME, LEARNWORD_MEAN "
      "on learnword when NEW.LEARNWORD_KEY is OLD.LEARNWORD_KEY begin "
      "update learnword set LEARNWORD_KEY = null where LEARNWORD_ID = NEW.LEARNWORD_ID; end");
  const auto missing =
      db_.query<LearnWord>("select * from learnword where LEARNWORD_KEY is null order by LEARNWORD_ID");
  if (!missing.empty()) {
    device::SqlitePrepared fill(db_, "update learnword set LEARNWORD_KEY = ? where LEARNWORD_ID = ?");
    for (const auto& w : missing) fill.execute(keyOf(w.LEARNWORD_NAME, w.LEARNWORD_MEAN), w.LEARNWORD_ID);
  }
  transaction.commit();
  keysReady_ = true;
}

std::int64_t UserWordStore::add(const NewWord& word) {
  ensureKeys();
  db_.execute(kInsert, word.word, word.meaning, keyOf(word.word, word.meaning));
  return db_.lastInsertRowId();
}

std::size_t UserWordStore::addAllNew(const std::vector<NewWord>& words) {
  ensureKeys();
  const LargerPageCache cache(db_, words.size());
  device::SqliteTransaction transaction(db_);
  // The words to add: neither stored nor a repeat of an earlier word of the list.
  std::vector<std::string> keys;
  keys.reserve(words.size());  // `seen` points into the keys: they must not move while it lives
  std::vector<std::size_t> fresh;
  fresh.reserve(words.size());
  {
    std::unordered_set<std::string_view> seen;
    seen.reserve(words.size());
    // An empty table (the usual first import) needs no lookup per word.
    const bool anyStored = !db_.query<Count>("select 1 as n from learnword limit 1").empty();
    std::optional<device::SqlitePrepared> stored;
    if (anyStored) stored.emplace(db_, "select 1 from learnword where LEARNWORD_KEY = ? limit 1");
    for (std::size_t i = 0; i < words.size(); ++i) {
      keys.push_back(keyOfComposed(words[i].word, words[i].meaning));
      if (!seen.insert(keys.back()).second || (stored && stored->any(keys.back()))) continue;
      fresh.push_back(i);
    }
  }
  // Many rows per INSERT, in the list's order: each statement has a cost of its own beside its
  // rows (the AUTOINCREMENT counter is read and written once per statement).
  const auto insertSql = [](std::size_t rows) {
    std::string sql =
        "insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN, LEARNWORD_KEY) values (?, ?, ?)";
    for (std::size_t r = 1; r < rows; ++r) sql += ", (?, ?, ?)";
    return sql;
  };
  std::optional<device::SqlitePrepared> full;
  std::vector<device::SqlValue> values;
  for (std::size_t at = 0; at < fresh.size(); at += kRowsPerInsert) {
    const std::size_t rows = std::min(kRowsPerInsert, fresh.size() - at);
    values.clear();
    for (std::size_t r = at; r < at + rows; ++r) {
      const std::size_t i = fresh[r];
      values.emplace_back(words[i].word);
      values.emplace_back(words[i].meaning);
      values.emplace_back(std::move(keys[i]));
    }
    if (rows == kRowsPerInsert) {
      if (!full) full.emplace(db_, insertSql(rows));
      full->executeValues(values);
    } else {
      device::SqlitePrepared(db_, insertSql(rows)).executeValues(values);
    }
  }
  transaction.commit();
  return words.size() - fresh.size();
}

std::optional<LearnWord> UserWordStore::findSame(const NewWord& word) {
  ensureKeys();
  auto rows = db_.query<LearnWord>(kFindKey, keyOf(word.word, word.meaning));
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::vector<LearnWord> UserWordStore::list() {
  return db_.query<LearnWord>("select * from learnword order by LEARNWORD_ID");
}

std::optional<LearnWord> UserWordStore::find(std::int64_t id) {
  auto rows = db_.query<LearnWord>("select * from learnword where LEARNWORD_ID = ?", id);
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

bool UserWordStore::remove(std::int64_t id) {
  return db_.execute("delete from learnword where LEARNWORD_ID = ?", id) > 0;
}

}  // namespace words
