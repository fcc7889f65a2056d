// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/user_word_store.h"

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
