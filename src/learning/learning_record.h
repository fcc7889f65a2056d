// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning record: every judged answer of the four games, kept in its own database
// "hoctap.db" in the app data folder, apart from the word database and the record files.
//
// Writing never stops a game: a failure is logged once and the answer is dropped, and a notice
// for the player says so once (see takeNotice). Only a file that SQLite says is not a database
// or damaged (confirmed by PRAGMA integrity_check), or one that holds another program's tables,
// is set aside under a dated name (with its write-ahead log) and a new one is started; the
// player is told. A file that is busy (locked by another process), of a newer schema version, or
// that cannot be opened for another reason (a folder in place of its -wal file) is left as it is
// and the record is off for this run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace device {
class SqliteConnection;
}

namespace learning {

// The games, as stored.
inline constexpr const char* kMeaningQuiz = "nghe-chon-nghia";
inline constexpr const char* kSpelling = "hoa-chu-cai";
inline constexpr const char* kPigQuiz = "chu-heo";
inline constexpr const char* kWordBoard = "tim-cap-tu";

struct Answer {
  std::string game{};     // one of the names above
  std::string word{};     // the English word
  std::string meaning{};  // the meaning the game showed
  bool right = false;
  std::string letters{};  // what the player made, where the game lets them type (the spelling game)
  std::int64_t at = 0;    // seconds since 1970 (UTC); 0: now
};

class LearningRecord {
 public:
  // The file name inside the app data folder.
  static constexpr const char* kFileName = "hoctap.db";
  // The schema this program writes; older files are migrated step by step.
  static constexpr int kSchemaVersion = 4;

  // How long a lock held by another process is waited for when opening, in milliseconds (tests
  // that hold a lock set 0).
  static inline int openWaitMs = 1000;

  enum class Access { ReadWrite, ReadOnly };
  // Opens (or starts) the database at `path`, setting a damaged or foreign one aside. Never throws:
  // without a usable file the record is off and every call does nothing. ReadOnly opens an
  // existing file of this program's schema for reading only, changing nothing (not even a
  // damaged file: it is then off).
  explicit LearningRecord(std::string path, Access access = Access::ReadWrite);
  ~LearningRecord();

  // The record of the current app data folder, opened on first use.
  static LearningRecord& shared();
  // Whether shared() has opened the record already (it costs a moment the first time).
  static bool sharedOpened();
  // Forgets the shared record (tests and tools, when the app data folder changes).
  static void reset();

  bool usable() const { return db_ != nullptr; }
  // Why the record is off, for the player (Vietnamese); empty while it is usable.
  const std::string& problem() const { return problem_; }
  // Whether the record is off because another process holds a lock on the file.
  bool busy() const { return busy_; }
  // What the player has not been told yet about the record (set aside, answers not stored), in
  // Vietnamese; each notice is returned once, then empty.
  std::string takeNotice();
  const std::string& path() const { return path_; }
  // Stores one answer; false (logged) when it could not be written.
  bool record(const Answer& answer);
  // The connection, for the statistics (nullptr when the record is off).
  device::SqliteConnection* connection() const { return db_.get(); }

 private:
  void open();
  void openReadWrite();
  void openReadOnly();
  // Brings a file of schema `version` to kSchemaVersion, all steps in one transaction; false
  // when the file was set aside or left alone (the record is then off).
  bool migrate(int version);
  void setAside(const std::string& why);
  // Leaves the file as it is and turns the record off.
  void leaveAlone(const std::string& why, const std::string& problem);
  // Whether an error of SQLite shows the file itself to be damaged.
  bool damagedBy(const std::exception& e);
  void addNotice(const std::string& text);
  // Logs the first lost answer of the run and queues the notice that says so.
  void answerLost(const std::string& why);

  std::string path_;
  std::unique_ptr<device::SqliteConnection> db_;
  std::string problem_;
  std::string notice_;
  bool busy_ = false;
  bool lossTold_ = false;
  std::string walKept_;  // a second name of the -wal file while the file is being opened
};

// The notices of the learning record, for the player.
inline constexpr const char* kAnswersNotStored =
    "Chưa ghi được các câu trả lời vào sổ học tập (hoctap.db), nên thống kê học tập thiếu lượt này. Điểm và "
    "xu vẫn được tính như thường.";

// Stores one answer in the shared record; never throws, never stops the caller.
void recordAnswer(const Answer& answer);

}  // namespace learning
