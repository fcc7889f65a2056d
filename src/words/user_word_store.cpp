#include "words/user_word_store.h"

namespace words {

namespace {
const char* const kInsert = "insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN) values (?, ?)";
}

std::int64_t UserWordStore::add(const NewWord& word) {
  db_.execute(kInsert, word.word, word.meaning);
  return db_.lastInsertRowId();
}

void UserWordStore::addAll(const std::vector<NewWord>& words) {
  device::SqliteTransaction transaction(db_);
  for (const auto& w : words) db_.execute(kInsert, w.word, w.meaning);
  transaction.commit();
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
