#include "words/user_word_store.h"

#include <set>
#include <utility>

#include "words/user_text.h"
#include "words/utf8_check.h"

namespace words {

namespace {
const char* const kInsert = "insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN) values (?, ?)";

std::string composedKey(const std::string& text) { return isValidUtf8(text) ? composedText(text) : text; }
}  // namespace

std::int64_t UserWordStore::add(const NewWord& word) {
  db_.execute(kInsert, word.word, word.meaning);
  return db_.lastInsertRowId();
}

std::size_t UserWordStore::addAllNew(const std::vector<NewWord>& words) {
  device::SqliteTransaction transaction(db_);
  // Words stored before text was composed on the way in may be in decomposed form.
  std::set<std::pair<std::string, std::string>> stored;
  for (const auto& w : list()) stored.emplace(composedKey(w.LEARNWORD_NAME), composedKey(w.LEARNWORD_MEAN));
  std::size_t skipped = 0;
  for (const auto& w : words) {
    if (!stored.emplace(composedKey(w.word), composedKey(w.meaning)).second) {
      ++skipped;
      continue;
    }
    db_.execute(kInsert, w.word, w.meaning);
  }
  transaction.commit();
  return skipped;
}

std::optional<LearnWord> UserWordStore::findSame(const NewWord& word) {
  const auto key = std::make_pair(composedKey(word.word), composedKey(word.meaning));
  for (auto& w : list()) {
    if (std::make_pair(composedKey(w.LEARNWORD_NAME), composedKey(w.LEARNWORD_MEAN)) == key)
      return std::move(w);
  }
  return std::nullopt;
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
