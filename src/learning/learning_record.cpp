// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_record.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "device/sqlite_mapper.h"
#include "engine/log.h"
#include "learning/word_memory.h"
#include "storage/path_app.h"

namespace learning {

namespace fs = std::filesystem;

namespace {

struct IntValue {
  std::int64_t value = 0;
  static constexpr auto columns() { return std::tuple{device::column("value", &IntValue::value)}; }
};

struct TextValue {
  std::string value;
  static constexpr auto columns() { return std::tuple{device::column("value", &TextValue::value)}; }
};

// Step i takes the schema from version i to i + 1, one statement at a time.
const std::vector<std::vector<const char*>> kMigrations = {
    // 1: the answers themselves.
    {
        "CREATE TABLE answers ("
        "  id INTEGER PRIMARY KEY,"
        "  at INTEGER NOT NULL,"
        "  game TEXT NOT NULL,"
        "  word TEXT NOT NULL,"
        "  meaning TEXT NOT NULL,"
        "  correct INTEGER NOT NULL CHECK (correct IN (0, 1)),"
        "  letters TEXT NOT NULL DEFAULT '')",
        "CREATE INDEX answers_by_word ON answers (word, id)",
        "CREATE INDEX answers_by_time ON answers (at, correct)",  // covers the day chart
    },
    // 2: running totals per word and per game, kept by a trigger, so that the statistics of a
    // long record cost no more than those of a short one. Filled from the answers already there.
    {
        "CREATE TABLE word_stats ("
        "  word TEXT PRIMARY KEY,"
        "  meaning TEXT NOT NULL,"  // the meaning last shown with a right answer (else the last one)
        "  answers INTEGER NOT NULL,"
        "  misses INTEGER NOT NULL,"
        "  streak INTEGER NOT NULL)",  // right answers in a row, up to the last one
        "CREATE TABLE game_stats (game TEXT PRIMARY KEY, answers INTEGER NOT NULL, right INTEGER NOT NULL)",
        "INSERT INTO word_stats (word, meaning, answers, misses, streak) "
        "SELECT a.word, "
        "  coalesce((SELECT b.meaning FROM answers b WHERE b.word = a.word ORDER BY b.correct DESC, b.id "
        "DESC "
        "LIMIT 1), ''), "
        "  count(*), sum(1 - a.correct), "
        "  (SELECT count(*) FROM answers c WHERE c.word = a.word AND c.id > coalesce((SELECT max(d.id) FROM "
        "answers d WHERE d.word = a.word AND d.correct = 0), 0)) "
        "FROM answers a GROUP BY a.word",
        "INSERT INTO game_stats (game, answers, right) SELECT game, count(*), sum(correct) FROM answers "
        "GROUP BY game",
        "CREATE INDEX word_stats_by_misses ON word_stats (misses)",
        "CREATE TRIGGER answers_totals AFTER INSERT ON answers BEGIN "
        "  INSERT INTO word_stats (word, meaning, answers, misses, streak) "
        "  VALUES (NEW.word, NEW.meaning, 1, 1 - NEW.correct, NEW.correct) "
        "  ON CONFLICT (word) DO UPDATE SET answers = answers + 1, misses = misses + 1 - NEW.correct, "
        "    streak = CASE WHEN NEW.correct THEN streak + 1 ELSE 0 END, "
        "    meaning = CASE WHEN NEW.correct OR meaning = '' THEN NEW.meaning ELSE meaning END; "
        "  INSERT INTO game_stats (game, answers, right) VALUES (NEW.game, 1, NEW.correct) "
        "  ON CONFLICT (game) DO UPDATE SET answers = answers + 1, right = right + NEW.correct; "
        "END",
    },
    // 3: the review scheduler's memory state per word (WordMemory::schema), replayed from the
    // answers in code.
    {},
    // 4: the answers per local day and the record's totals, kept by a trigger, so that the day
    // chart and the totals read a few rows however long the record.
    {
        "CREATE TABLE day_stats (day TEXT PRIMARY KEY, right INTEGER NOT NULL, wrong INTEGER NOT NULL)",
        "CREATE TABLE totals (id INTEGER PRIMARY KEY CHECK (id = 1), answers INTEGER NOT NULL, words INTEGER "
        "NOT NULL)",
        "INSERT INTO day_stats (day, right, wrong) SELECT date(at, 'unixepoch', 'localtime'), sum(correct), "
        "sum(1 - correct) FROM answers GROUP BY 1",
        "INSERT INTO totals (id, answers, words) VALUES (1, (SELECT count(*) FROM answers), "
        "(SELECT count(*) FROM word_stats))",
        // Before the insert, so that a word is new while word_stats does not hold it yet.
        "CREATE TRIGGER answers_days BEFORE INSERT ON answers BEGIN "
        "  UPDATE totals SET answers = answers + 1, "
        "    words = words + NOT EXISTS (SELECT 1 FROM word_stats WHERE word = NEW.word); "
        "  INSERT INTO day_stats (day, right, wrong) "
        "  VALUES (date(NEW.at, 'unixepoch', 'localtime'), NEW.correct, 1 - NEW.correct) "
        "  ON CONFLICT (day) DO UPDATE SET right = right + NEW.correct, wrong = wrong + 1 - NEW.correct; "
        "END",
    },
};

// Rolled back when left without release().
class Savepoint {
 public:
  explicit Savepoint(device::SqliteConnection& db) : db_(db) { db_.execute("SAVEPOINT answer"); }
  ~Savepoint() {
    if (released_) return;
    try {
      db_.execute("ROLLBACK TO answer");
      db_.execute("RELEASE answer");
    } catch (const std::exception&) {
      // Nothing to undo if SQLite already rolled back on its own.
    }
  }
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;
  void release() {
    db_.execute("RELEASE answer");
    released_ = true;
  }

 private:
  device::SqliteConnection& db_;
  bool released_ = false;
};

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string dated(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return path + ".hong-" + stamp;
}

int userVersion(device::SqliteConnection& db) {
  auto rows = db.query<IntValue>("SELECT user_version AS value FROM pragma_user_version");
  return rows.empty() ? 0 : static_cast<int>(rows.front().value);
}

}  // namespace

LearningRecord::LearningRecord(std::string path, Access access) : path_(std::move(path)) {
  if (path_.empty()) {
    engine::log("Learning record: off, there is no app data folder");
    problem_ = "không có thư mục dữ liệu để giữ sổ học tập";
    return;
  }
  if (access == Access::ReadOnly)
    openReadOnly();
  else
    open();
}

LearningRecord::~LearningRecord() = default;

namespace {
bool isBusy(const std::exception& e) {
  const auto* error = dynamic_cast<const device::SqliteError*>(&e);
  return error && (error->code == device::SqliteError::kBusy || error->code == device::SqliteError::kLocked);
}

void waitForLocks(device::SqliteConnection& db, int ms) {
  db.query<IntValue>("PRAGMA busy_timeout = " + std::to_string(ms));
}
}  // namespace

void LearningRecord::open() {
  // SQLite drops the -wal file of a file it cannot read when it lets go of it: a second name for
  // it (a hard link, no copy) keeps it for the setting-aside, and goes when the file opens.
  const std::string wal = path_ + "-wal";
  walKept_ = wal + ".giu";
  ::unlink(walKept_.c_str());
  if (::link(wal.c_str(), walKept_.c_str()) != 0) walKept_.clear();
  openReadWrite();
  if (!walKept_.empty()) ::unlink(walKept_.c_str());
  walKept_.clear();
}

void LearningRecord::openReadWrite() {
  for (int attempt = 0; attempt < 2 && !db_ && problem_.empty(); ++attempt) {
    try {
      db_ = std::make_unique<device::SqliteConnection>(
          path_, device::OpenFlags::ReadWrite | device::OpenFlags::Create);
      // Before the first read: a lock held by another process is waited for, not taken for damage.
      waitForLocks(*db_, openWaitMs);
    } catch (const std::exception& e) {
      leaveAlone(std::string("cannot be opened: ") + e.what(),
                 std::string("không mở được (") + e.what() + ")");
      return;
    }
    try {
      const int version = userVersion(*db_);
      // WAL: an answer is one small append; a kill loses at most the answer being written.
      db_->query<TextValue>("PRAGMA journal_mode = WAL");
      db_->execute("PRAGMA synchronous = NORMAL");
      if (!migrate(version)) continue;  // set aside (a new file is started) or left alone
      waitForLocks(*db_, 200);          // an answer never holds a play up for long
    } catch (const std::exception& e) {
      if (damagedBy(e)) {
        setAside(std::string("it is not a database or is damaged (") + e.what() + ")");
        continue;
      }
      busy_ = isBusy(e);
      leaveAlone(e.what(), busy_ ? std::string("đang bị một chương trình khác khóa")
                                 : std::string("không dùng được (") + e.what() + ")");
      return;
    }
  }
}

void LearningRecord::openReadOnly() {
  try {
    db_ = std::make_unique<device::SqliteConnection>(path_, device::OpenFlags::ReadOnly);
    waitForLocks(*db_, openWaitMs);
    const int version = userVersion(*db_);
    if (version != kSchemaVersion) {
      leaveAlone(
          "its schema version " + std::to_string(version) + " is not " + std::to_string(kSchemaVersion),
          "có phiên bản " + std::to_string(version) + ", không đọc được khi chỉ đọc");
    }
  } catch (const std::exception& e) {
    busy_ = isBusy(e);
    leaveAlone(e.what(), busy_ ? std::string("đang bị một chương trình khác khóa")
                               : std::string("không đọc được (") + e.what() + ")");
  }
}

bool LearningRecord::damagedBy(const std::exception& e) {
  const auto* error = dynamic_cast<const device::SqliteError*>(&e);
  if (!error) return false;
  if (error->code == device::SqliteError::kNotADb) return true;
  if (error->code != device::SqliteError::kCorrupt || !db_) return false;
  // SQLite's own check has the last word: a page it cannot read is damage, a passing hiccup is not.
  try {
    auto rows = db_->query<TextValue>("SELECT integrity_check AS value FROM pragma_integrity_check");
    return rows.empty() || rows.front().value != "ok";
  } catch (const std::exception&) {
    return true;
  }
}

bool LearningRecord::migrate(int version) {
  if (version > kSchemaVersion) {
    // A later version of the game wrote it: its answers are not ours to push aside.
    leaveAlone("its schema version " + std::to_string(version) + " is newer than this program's " +
                   std::to_string(kSchemaVersion),
               "do một phiên bản mới hơn của trò chơi ghi");
    return false;
  }
  if (version == 0) {
    // A new file has no tables; anything else without our version is foreign.
    auto tables = db_->query<IntValue>("SELECT count(*) AS value FROM sqlite_master");
    if (!tables.empty() && tables.front().value != 0) {
      setAside("it holds tables of another program");
      return false;
    }
  } else {
    // Our version: the table must have the columns we write.
    auto columns = db_->query<IntValue>(
        "SELECT count(*) AS value FROM pragma_table_info('answers') "
        "WHERE name IN ('id', 'at', 'game', 'word', 'meaning', 'correct', 'letters')");
    if (columns.empty() || columns.front().value != 7) {
      setAside("its answers table is not the one this program writes");
      return false;
    }
  }
  if (version == kSchemaVersion) return true;
  // Every step in one transaction: a full disk or a kill leaves the file as it was, never with
  // half a schema.
  device::SqliteTransaction steps(*db_);
  for (int v = version; v < kSchemaVersion; ++v) {
    if (v == 2) {
      WordMemory memory(*db_);
      for (const char* statement : WordMemory::schema()) db_->execute(statement);
      memory.rebuildFromAnswers();
    }
    for (const char* statement : kMigrations.at(v)) db_->execute(statement);
  }
  db_->execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  steps.commit();
  return true;
}

void LearningRecord::leaveAlone(const std::string& why, const std::string& problem) {
  db_.reset();
  problem_ = "sổ học tập " + path_ + " " + problem;
  engine::log("Learning record: off, " + path_ + ": " + why + "; the file is left as it is");
}

void LearningRecord::setAside(const std::string& why) {
  db_.reset();
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  const std::string aside = dated(path_);
  fs::rename(path_, aside, ec);
  if (ec) {
    engine::log("Learning record: " + path_ + " is unusable (" + why +
                ") and cannot be set aside: " + ec.message());
    problem_ = "sổ học tập " + path_ + " bị hỏng và không cất riêng được (" + ec.message() + ")";
    return;
  }
  // The write-ahead log holds the last answers: it goes with the file. The -shm file is only an
  // index of it, made again by whoever opens the copy.
  std::error_code walError;
  const std::string wal = !walKept_.empty() ? walKept_ : path_ + "-wal";
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(wal, ignored))) fs::rename(wal, aside + "-wal", walError);
  walKept_.clear();
  fs::remove(path_ + "-wal", ignored);  // the same file under its first name, if SQLite left it
  fs::remove(path_ + "-shm", ignored);
  engine::log("Learning record: " + path_ + " set aside as " + aside + " because " + why +
              (walError ? " (its -wal file stays: " + walError.message() + ")" : std::string()) +
              "; a new record is started");
  addNotice("Sổ học tập (hoctap.db) không đọc được nên đã được cất riêng thành " +
            fs::path(aside).filename().string() + "; thống kê học tập bắt đầu lại từ đầu.");
}

void LearningRecord::addNotice(const std::string& text) { notice_ += (notice_.empty() ? "" : "\n") + text; }

std::string LearningRecord::takeNotice() { return std::exchange(notice_, std::string()); }

void LearningRecord::answerLost(const std::string& why) {
  if (lossTold_) return;  // once per run: the log and the player hear of it once
  lossTold_ = true;
  engine::log("Learning record: an answer was not stored: " + why + " (later ones are not logged)");
  addNotice(kAnswersNotStored);
}

bool LearningRecord::record(const Answer& a) {
  if (!db_) {
    answerLost(problem_.empty() ? std::string("the record is off") : problem_);
    return false;
  }
  try {
    const std::int64_t at = a.at != 0 ? a.at : nowSeconds();
    // The answer and the word's memory state together; a savepoint, since a caller may hold a
    // transaction around many answers.
    Savepoint both(*db_);
    db_->execute("INSERT INTO answers (at, game, word, meaning, correct, letters) VALUES (?, ?, ?, ?, ?, ?)",
                 at, a.game, a.word, a.meaning, a.right, a.letters);
    WordMemory(*db_).apply(a.word, a.meaning, a.right, at);
    both.release();
    return true;
  } catch (const std::exception& e) {
    answerLost(e.what());
    return false;
  }
}

namespace {
std::unique_ptr<LearningRecord>& sharedRecord() {
  static std::unique_ptr<LearningRecord> record;
  return record;
}
}  // namespace

LearningRecord& LearningRecord::shared() {
  auto& record = sharedRecord();
  if (!record) {
    std::string folder;
    try {
      folder = PathApp::getPathFolder();
    } catch (const std::exception& e) {
      engine::log(std::string("Learning record: no app data folder: ") + e.what());
    }
    record = std::make_unique<LearningRecord>(folder.empty() ? std::string() : folder + kFileName);
  }
  return *record;
}

bool LearningRecord::sharedOpened() { return sharedRecord() != nullptr; }

void LearningRecord::reset() { sharedRecord().reset(); }

void recordAnswer(const Answer& answer) {
  try {
    LearningRecord::shared().record(answer);
  } catch (const std::exception& e) {
    engine::log(std::string("Learning record: ") + e.what());
  }
}

}  // namespace learning
