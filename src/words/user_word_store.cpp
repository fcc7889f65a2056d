// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/user_word_store.h"

#include <algorithm>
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
  std::size_t skipped = 0;
  {
    device::SqlitePrepared stored(db_, "select 1 from learnword where LEARNWORD_KEY = ? limit 1");
    device::SqlitePrepared insert(db_, kInsert);
    // The words inserted so far are in the index too: a repeat within the list is found there.
    for (const auto& w : words) {
      const std::string key = keyOfComposed(w.word, w.meaning);
      if (stored.any(key)) {
        ++skipped;
        continue;
      }
      insert.execute(w.word, w.meaning, key);
    }
  }
  transaction.commit();
  return skipped;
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
