#pragma once
// The learning record: every judged answer of the four games, kept in its own database
// "hoctap.db" in the app data folder, apart from the word database and the record files.
//
// Writing never stops a game: a failure is logged and the answer is dropped. A database that is
// not one, has a foreign schema or a newer schema version is set aside under a dated name and a
// new one is started.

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

  // Opens (or starts) the database at `path`, setting a damaged or foreign one aside. Never throws:
  // without a usable file the record is off and every call does nothing.
  explicit LearningRecord(std::string path);
  ~LearningRecord();

  // The record of the current app data folder, opened on first use.
  static LearningRecord& shared();
  // Forgets the shared record (tests and tools, when the app data folder changes).
  static void reset();

  bool usable() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // Stores one answer; false (logged) when it could not be written.
  bool record(const Answer& answer);
  // The connection, for the statistics (nullptr when the record is off).
  device::SqliteConnection* connection() const { return db_.get(); }

 private:
  void open();
  // Brings a file of schema `version` to kSchemaVersion; false when it was set aside.
  bool migrate(int version);
  void setAside(const std::string& why);

  std::string path_;
  std::unique_ptr<device::SqliteConnection> db_;
};

// Stores one answer in the shared record; never throws, never stops the caller.
void recordAnswer(const Answer& answer);

}  // namespace learning
