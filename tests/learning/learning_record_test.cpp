// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_record.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <memory>

#include <ctime>
#include <map>
#include <sstream>

#include "device/sqlite_mapper.h"
#include "learning/learning_stats.h"
#include "learning/stats_cli.h"
#include "learning/word_memory.h"
#include "storage/app_folder_fixture.h"

namespace fs = std::filesystem;
using learning::Answer;
using learning::LearningRecord;
using learning::LearningStats;

namespace {

// Answers go through LearningRecord into an SQLite file in the fixture's folder, and the tests
// read them back with readStats, WordMemory, the stats command or plain queries. Around that path
// they put damaged files, locks, odd -wal entries, older and newer schemas, a full disk and the
// caller's own transactions. The row types here carry a single column named value, so each query
// read through them has to alias its result to that name. Records are closed by ending their scope
// wherever the file is next changed from outside or reopened. LearningRecord::openWaitMs and the
// platform log outlive a single record, so tests set, restore or clear them around their checks.
struct IntValueRow {
  std::int64_t value = 0;
  static constexpr auto columns() { return std::tuple{device::column("value", &IntValueRow::value)}; }
};
struct TextValueRow {
  std::string value;
  static constexpr auto columns() { return std::tuple{device::column("value", &TextValueRow::value)}; }
};

class LearningRecordTest : public fwtest::AppFolderTest {
 protected:
  void TearDown() override {
    // The shared record outlives a test body, so it is reset before the base fixture's teardown,
    // and the next test does not inherit a record of this test's folder.
    LearningRecord::reset();
    AppFolderTest::TearDown();
  }
  fs::path dbPath() const { return root_ / "hoctap.db"; }
  // Matches on the prefix only, so a -wal file set aside beside its database is listed too: one
  // damaged file with a -wal gives two names.
  std::vector<std::string> setAside() const {
    std::vector<std::string> out;
    for (const auto& name : fwtest::entries(root_))
      if (name.rfind("hoctap.db.hong-", 0) == 0) out.push_back(name);
    return out;
  }
};

// Noon of a fixed local day, and days before it.
std::int64_t noon(int daysBack = 0) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  // mktime brings a day outside the month back into range, so large values of daysBack work too.
  // With 12 days back this is 11 December.
  t.tm_mday = 23 - daysBack;
  t.tm_hour = 12;
  // Lets mktime work out daylight saving for that date. Noon also keeps each answer well away from
  // midnight, so it falls on the intended local day in the chart.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

}  // namespace

TEST_F(LearningRecordTest, AnswersAreStoredAsGivenWhateverTheirText) {
  LearningRecord record(dbPath().string());
  ASSERT_TRUE(record.usable());
  // The quotes and the apostrophe would break an SQL statement built by pasting text together, and
  // the double quotes must also be escaped in JSON. The hex escapes are UTF-8 bytes; each run ends
  // at a letter that is no hex digit.
  const std::string odd = "it's \"quoted\", with commas; and ti\xe1\xba\xBfng Vi\xe1\xbb\x87t";
  EXPECT_TRUE(record.record({.game = learning::kSpelling,
                             .word = odd,
                             .meaning = "nghĩa, \"lạ\"",
                             .right = false,
                             .letters = "ab'c",
                             .at = noon()}));
  // The answer was a wrong one, so its word has to come back through the list of missed words,
  // byte for byte.
  const auto s = learning::readStats(*record.connection(), noon());
  ASSERT_EQ(s.mostMissed.size(), 1u);
  EXPECT_EQ(s.mostMissed[0].word, odd);
  EXPECT_EQ(s.mostMissed[0].meaning, "nghĩa, \"lạ\"");
  EXPECT_NE(learning::statsJson(s).find("\"it's \\\"quoted\\\", with commas;"), std::string::npos);
}

TEST_F(LearningRecordTest, StatisticsCountDaysGamesKnownAndMissedWords) {
  LearningRecord record(dbPath().string());
  // ASSERT_TRUE in a lambda leaves only the lambda: a failed store marks the test as failed, but
  // the lines after the call still run.
  auto add = [&](const char* game, const char* word, bool right, int daysBack) {
    ASSERT_TRUE(record.record({.game = game,
                               .word = word,
                               .meaning = std::string("nghĩa ") + word,
                               .right = right,
                               .at = noon(daysBack)}));
  };
  // apple: right each time it came due, until its next review is more than a week away: known.
  for (int back : {20, 19, 18, 16}) add(learning::kMeaningQuiz, "apple", true, back);  // 20: before the chart
  add(learning::kPigQuiz, "apple", true, 12);
  add(learning::kSpelling, "bird", true, 0);
  add(learning::kSpelling, "bird", false, 0);
  add(learning::kSpelling, "bird", true, 0);  // just missed: due again soon, not known
  add(learning::kMeaningQuiz, "cat", false, 0);
  add(learning::kMeaningQuiz, "cat", false, 1);

  const auto s = learning::readStats(*record.connection(), noon());
  // Five answers for apple, three for bird and two for cat.
  EXPECT_EQ(s.answers, 10);
  EXPECT_EQ(s.distinctWords, 3);
  EXPECT_EQ(s.knownWords, 1);
  // cat was missed; apple's week and a half has passed, known or not; bird's last answer was right.
  EXPECT_EQ(s.dueWords, 2);
  ASSERT_EQ(s.due.size(), 2u);
  EXPECT_EQ(s.due[0].word, "cat");  // the least settled first
  EXPECT_EQ(s.due[0].meaning, "nghĩa cat");
  EXPECT_EQ(s.due[1].word, "apple");
  // The chart holds fourteen days with the newest last, so an answer from n days back is at index
  // 13 - n: today is 13, yesterday 12, and twelve days ago 1.
  ASSERT_EQ(s.days.size(), 14u);
  EXPECT_EQ(s.days.back().day, "2026-12-23");
  EXPECT_EQ(s.days.front().day, "2026-12-10");
  // Today has bird right twice and wrong once, and cat wrong once, which makes two of each.
  EXPECT_EQ(s.days.back().right, 2);
  EXPECT_EQ(s.days.back().wrong, 2);
  EXPECT_EQ(s.days[12].right, 0);  // yesterday: cat
  EXPECT_EQ(s.days[12].wrong, 1);
  EXPECT_EQ(s.days[1].right, 1);  // twelve days ago: apple in the pig quiz
  EXPECT_EQ(s.days[0].right, 0);  // the answers of days 16 to 20 are older than the chart
  // A game without answers still has its entry: the word board was not played here, yet four games
  // are listed.
  ASSERT_EQ(s.games.size(), 4u);
  EXPECT_EQ(s.games[0].game, learning::kMeaningQuiz);
  // Apple's four right answers and cat's two misses; apple's fifth answer counts for the pig quiz.
  EXPECT_EQ(s.games[0].answers, 6);
  EXPECT_EQ(s.games[0].right, 4);
  // Apple was never missed, so it is absent from the list rather than shown with zero misses.
  ASSERT_EQ(s.mostMissed.size(), 2u);
  EXPECT_EQ(s.mostMissed[0].word, "cat");
  EXPECT_EQ(s.mostMissed[0].misses, 2);
  EXPECT_EQ(s.mostMissed[1].word, "bird");
}

TEST_F(LearningRecordTest, AnUnusableFileIsSetAsideAndANewRecordStarted) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;
  } cases[] = {
      {"garbage", [](const fs::path& p) { fwtest::writeAll(p, std::string(4096, 'x')); },
       "is not a database"},
      {"another program's",
       [](const fs::path& p) {
         // The connection closes when the lambda returns, so the record finds a finished file that
         // nobody holds open.
         device::SqliteConnection db(p.string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
         db.execute("CREATE TABLE other (x)");
       },
       "tables of another program"},
      {"our version, wrong table",
       [](const fs::path& p) {
         device::SqliteConnection db(p.string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
         db.execute("CREATE TABLE answers (x)");
         // The version number matches the program's first schema while the table does not, so
         // trusting the number alone would accept this file.
         db.execute("PRAGMA user_version = 1");
       },
       "not the one this program writes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Files set aside by the previous case would otherwise be counted again in the check for
    // exactly one.
    for (const auto& name : fwtest::entries(root_)) fs::remove_all(root_ / name);
    // The log is shared by all the cases; without this, a message from an earlier one could
    // satisfy the checks below.
    engine::platformLog().clear();
    c.make(dbPath());
    LearningRecord record(dbPath().string());
    EXPECT_TRUE(record.usable());
    EXPECT_EQ(setAside().size(), 1u);
    EXPECT_TRUE(engine::platformLog().contains(c.why));
    EXPECT_TRUE(engine::platformLog().contains("a new record is started"));
    EXPECT_TRUE(
        record.record({.game = learning::kPigQuiz, .word = "pig", .meaning = "con heo", .right = true}));
  }
}

TEST_F(LearningRecordTest, AWriteThatFailsIsLoggedAndToldOnceAndTheCallerGoesOn) {
  LearningRecord record(dbPath().string());
  ASSERT_TRUE(record.record({learning::kPigQuiz, "pig", "con heo", true}));
  EXPECT_EQ(record.takeNotice(), "");
  // With query_only set, SQLite refuses writes on this connection but still answers reads, so the
  // record stays open while its inserts fail.
  record.connection()->execute("PRAGMA query_only = 1");  // as a read-only disk answers
  engine::platformLog().clear();
  // Each call reports its own failure to the caller, but the 26 failures together leave one line
  // in the log and one notice for the player.
  for (int i = 0; i < 26; ++i) EXPECT_FALSE(record.record({learning::kPigQuiz, "dog", "con chó", false}));
  EXPECT_EQ(engine::platformLog().lines().size(), 1u);
  EXPECT_TRUE(engine::platformLog().contains("Learning record: an answer was not stored"));
  EXPECT_EQ(record.takeNotice(), learning::kAnswersNotStored);
  // Taking the notice clears it, so the second call gets an empty string.
  EXPECT_EQ(record.takeNotice(), "");
}

// Another process's lock, a folder, a pipe or a dangling link in place of the -wal file, a newer
// program's schema: the file is healthy, so it stays where it is, whole, and is read again once
// the obstacle is gone.
TEST_F(LearningRecordTest, AHealthyRecordIsNeverSetAside) {
  const std::string wal = dbPath().string() + "-wal";
  // Lives outside the lambdas, because the lock must last from block until unblock.
  std::unique_ptr<device::SqliteConnection> holder;
  const struct {
    const char* name;
    std::function<void()> block;
    std::function<void()> unblock;
    bool busy;
    bool opens = false;  // it opens, and only its writes fail
  } cases[] = {
      {"locked by another process",
       [&] {
         holder = std::make_unique<device::SqliteConnection>(dbPath().string(), device::OpenFlags::ReadWrite);
         holder->query<TextValueRow>("PRAGMA locking_mode = EXCLUSIVE");
         holder->execute("BEGIN EXCLUSIVE");
         holder->execute(
             "INSERT INTO answers (at, game, word, meaning, correct) VALUES (1, 'g', 'w', 'm', 1)");
       },
       [&] {
         // Undoes the inserted row, so the count at the end is still the three answers stored
         // before the lock.
         holder->execute("ROLLBACK");
         // In exclusive locking mode the end of a transaction does not release the file lock;
         // closing the connection does.
         holder.reset();
       },
       true},
      {"a folder named hoctap.db-wal", [&] { fs::create_directory(wal); }, [&] { fs::remove(wal); }, false},
      {"a pipe named hoctap.db-wal", [&] { ASSERT_EQ(::mkfifo(wal.c_str(), 0600), 0); },
       [&] { fs::remove(wal); }, false, true},
      {"a dangling link named hoctap.db-wal", [&] { fs::create_symlink(root_ / "nowhere", wal); },
       [&] { fs::remove(wal); }, false},
      {"a newer program's schema",
       [&] {
         // The connection is a temporary that closes at the end of the statement, so only the
         // changed version number stands in the way of the record.
         device::SqliteConnection(dbPath().string(), device::OpenFlags::ReadWrite)
             .execute("PRAGMA user_version = 9");
       },
       [&] {
         device::SqliteConnection(dbPath().string(), device::OpenFlags::ReadWrite)
             .execute("PRAGMA user_version = " + std::to_string(LearningRecord::kSchemaVersion));
       },
       false},
  };
  LearningRecord::openWaitMs = 0;  // the lock is not let go while it is waited for
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& name : fwtest::entries(root_)) fs::remove_all(root_ / name);
    {
      // The inner scope closes this record before block puts the obstacle in place; otherwise the
      // test's own connection would still be using the file and its -wal.
      LearningRecord first(dbPath().string());
      for (int i = 0; i < 3; ++i) ASSERT_TRUE(first.record({learning::kSpelling, "cat", "con mèo", true}));
    }
    c.block();
    // Both ways of opening meet the same obstacle, and neither may move the file. Each blocked
    // record is closed again before unblock runs.
    for (auto access : {LearningRecord::Access::ReadWrite, LearningRecord::Access::ReadOnly}) {
      LearningRecord blocked(dbPath().string(), access);
      EXPECT_EQ(blocked.usable(), c.opens);
      EXPECT_EQ(blocked.busy(), c.busy);
      // A problem is reported exactly when the record does not open. With the pipe it opens, and
      // the trouble shows only at the write below.
      EXPECT_EQ(blocked.problem().empty(), c.opens);
      EXPECT_FALSE(blocked.record({learning::kSpelling, "dog", "con chó", true}));
      EXPECT_EQ(blocked.takeNotice(), learning::kAnswersNotStored);
    }
    EXPECT_TRUE(setAside().empty());
    c.unblock();
    LearningRecord after(dbPath().string());
    ASSERT_TRUE(after.usable());
    // Still three: the refused "dog" answers left nothing behind, and none of the "cat" answers
    // was lost.
    EXPECT_EQ(learning::readStats(*after.connection(), std::time(nullptr)).answers, 3);
  }
  // The wait is static and would otherwise stay at zero for the tests that run after this one.
  LearningRecord::openWaitMs = 1000;
}

TEST_F(LearningRecordTest, ADamagedFileIsSetAsideWithItsWriteAheadLogAndThePlayerIsTold) {
  fwtest::writeAll(dbPath(), std::string(4096, 'x'));
  fwtest::writeAll(dbPath().string() + "-wal", "the last answers");
  // SQLite can rebuild this index from the -wal file, so it is not kept: a set-aside -shm would
  // match the prefix too and make the count below three.
  fwtest::writeAll(dbPath().string() + "-shm", "index");
  LearningRecord record(dbPath().string());
  ASSERT_TRUE(record.usable());
  const auto aside = setAside();
  ASSERT_EQ(aside.size(), 2u);  // the file and its -wal
  EXPECT_EQ(fwtest::readAll(root_ / (aside[0] + "-wal")), "the last answers");
  // The -wal suffix stays at the end of the new name, so SQLite would still pair the two files if
  // the set-aside database were opened.
  EXPECT_EQ(aside[1], aside[0] + "-wal");
  const std::string notice = record.takeNotice();
  EXPECT_NE(notice.find("đã được cất riêng thành " + aside[0]), std::string::npos) << notice;
  EXPECT_EQ(record.takeNotice(), "");
}

// However little room the disk has, the schema is all there or not there at all.
TEST_F(LearningRecordTest, TheSchemaIsCreatedInOneTransaction) {
  struct rlimit before {};
  // RLIMIT_FSIZE caps the size of any file this process writes, which stands in for a full disk
  // without needing one.
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
  // the write fails with an error that SQLite can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  int whole = 0, none = 0;
  // The room grows by 2048 bytes a round (1024, 3072, 5120 and so on), so the write is cut off at
  // different points of the schema's creation. Three whole schemas end the loop early.
  for (rlim_t room = 1024; room <= 1024 * 1024 && whole < 3; room += 2048) {
    SCOPED_TRACE(std::to_string(room) + " bytes of room");
    for (const auto& name : fwtest::entries(root_)) fs::remove_all(root_ / name);
    struct rlimit small = before;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = room;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool stored = false;
    {
      // The record closes inside this scope, so whatever SQLite writes on closing is held to the
      // small limit too.
      LearningRecord record(dbPath().string());
      stored = record.record({learning::kMeaningQuiz, "sun", "mặt trời", true});
      if (!stored) {
        EXPECT_EQ(record.takeNotice(), learning::kAnswersNotStored);
      }
    }
    // Lifted before the result is examined, so that neither the checks nor the next round's
    // cleanup work under the limit.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
    if (!fs::exists(dbPath())) {
      ++none;
      continue;
    }
    device::SqliteConnection db(dbPath().string(), device::OpenFlags::ReadOnly);
    const auto version = db.query<IntValueRow>("SELECT user_version AS value FROM pragma_user_version");
    const auto tables = db.query<IntValueRow>("SELECT count(*) AS value FROM sqlite_master");
    if (version.front().value == 0) {
      // Version 0 means that the schema was never committed. A table found here would be half a
      // schema, the state a single transaction must rule out.
      EXPECT_EQ(tables.front().value, 0);
      EXPECT_FALSE(stored);
      ++none;
    } else {
      // A whole schema does not imply a stored answer: the room may suffice for the tables and run
      // out at the insert, so stored is not checked here.
      EXPECT_EQ(version.front().value, LearningRecord::kSchemaVersion);
      ++whole;
    }
  }
  std::signal(SIGXFSZ, previous);
  // Both outcomes must have occurred; otherwise the limits tried never passed the point where the
  // schema begins to fit, and the loop proved little.
  EXPECT_GT(none, 0);
  EXPECT_GT(whole, 0);
}

TEST_F(LearningRecordTest, TheSharedRecordLivesInTheAppDataFolder) {
  // No path is given: the answer goes to the shared record, which is expected to create its file
  // in the app's data folder.
  learning::recordAnswer({.game = learning::kWordBoard, .word = "sun", .meaning = "mặt trời", .right = true});
  EXPECT_TRUE(fs::exists(appFolder() / "hoctap.db"));
  const auto s = learning::readStats(*LearningRecord::shared().connection(), std::time(nullptr));
  EXPECT_EQ(s.answers, 1);
  EXPECT_EQ(s.games[3].right, 1);
}

TEST(LearningStatsText, AnEmptyRecordSaysSoInsteadOfZeros) {
  const auto s = learning::emptyStats(std::time(nullptr));
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.days.size(), 14u);
  // The text replaces the zeros with a sentence, while the JSON keeps its number, so a program
  // reading it finds the same field either way.
  EXPECT_NE(learning::statsText(s).find("Chưa có câu trả lời nào"), std::string::npos);
  EXPECT_NE(learning::statsJson(s).find("\"answers\": 0"), std::string::npos);
}

TEST_F(LearningRecordTest, ARecordOfTheFirstSchemaIsMigratedWithItsAnswers) {
  {
    // The old table is written by hand rather than by LearningRecord, which would create the
    // current schema.
    device::SqliteConnection db(dbPath().string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
    db.execute(
        "CREATE TABLE answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, game TEXT NOT NULL, word TEXT "
        "NOT "
        "NULL, meaning TEXT NOT NULL, correct INTEGER NOT NULL, letters TEXT NOT NULL DEFAULT '')");
    db.execute("PRAGMA user_version = 1");
    const struct {
      const char* word;
      int correct, daysBack;
    } rows[] = {{"owl", 0, 10}, {"owl", 1, 9}, {"owl", 1, 8}, {"owl", 1, 7},
                {"owl", 1, 5},  {"owl", 1, 1}, {"bee", 1, 1}, {"bee", 0, 1}};
    for (const auto& r : rows)
      db.execute("INSERT INTO answers (at, game, word, meaning, correct) VALUES (?, ?, ?, ?, ?)",
                 noon(r.daysBack), learning::kSpelling, r.word, std::string("nghĩa ") + r.word, r.correct);
  }
  // Opening the file is what migrates it; the answer recorded next already goes into the new
  // schema.
  LearningRecord record(dbPath().string());
  ASSERT_TRUE(record.usable());
  EXPECT_TRUE(setAside().empty());
  record.record(
      {.game = learning::kSpelling, .word = "bee", .meaning = "con ong", .right = false, .at = noon()});
  const auto s = learning::readStats(*record.connection(), noon());
  // Eight rows from the old table and the one just recorded.
  EXPECT_EQ(s.answers, 9);
  EXPECT_EQ(s.distinctWords, 2);
  EXPECT_EQ(s.knownWords, 1);      // owl, replayed from its answers: right each time it came due
  EXPECT_EQ(s.dueWords, 1);        // bee, missed just now: a miss comes back at once
  // Yesterday holds one right answer each for owl and bee, and bee's miss.
  EXPECT_EQ(s.days[12].right, 2);  // the day chart, filled from the answers already there
  EXPECT_EQ(s.days[12].wrong, 1);
  ASSERT_EQ(s.mostMissed.size(), 2u);
  EXPECT_EQ(s.mostMissed[0].word, "bee");
  EXPECT_EQ(s.mostMissed[0].misses, 2);
  // The latest miss was stored with "con ong", yet the meaning from the earlier right answer is
  // the one shown.
  EXPECT_EQ(s.mostMissed[0].meaning, "nghĩa bee");  // the meaning shown with a right answer
  EXPECT_EQ(s.games[1].answers, 9);
}

// The command never reports 0 answers for a record it cannot read now, and never moves it.
TEST_F(LearningRecordTest, StatsOfALockedRecordSayItIsBusyAndMoveNothing) {
  // The stats command takes no path and looks in the app's data folder, so the record is made
  // there and not at dbPath().
  const fs::path path = appFolder() / "hoctap.db";
  fs::create_directories(appFolder());
  {
    LearningRecord first(path.string());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(first.record({learning::kSpelling, "cat", "con mèo", true}));
  }
  LearningRecord::openWaitMs = 0;
  auto holder = std::make_unique<device::SqliteConnection>(path.string(), device::OpenFlags::ReadWrite);
  holder->query<TextValueRow>("PRAGMA locking_mode = EXCLUSIVE");
  holder->execute("BEGIN EXCLUSIVE");
  holder->execute("INSERT INTO answers (at, game, word, meaning, correct) VALUES (1, 'g', 'w', 'm', 1)");
  std::ostringstream out, err;
  EXPECT_EQ(learning::runStatsCommand({"--json"}, out, err), 1);
  EXPECT_NE(err.str().find("đang bị một chương trình khác khóa; hãy thử lại sau"), std::string::npos)
      << err.str();
  // Nothing goes to the output stream, so a reader of the JSON cannot mistake a locked record for
  // an empty one.
  EXPECT_EQ(out.str(), "");
  holder->execute("ROLLBACK");
  holder.reset();
  LearningRecord::openWaitMs = 1000;
  for (const auto& name : fwtest::entries(appFolder()))
    EXPECT_EQ(name.find(".hong-"), std::string::npos) << name;
  out.str("");
  EXPECT_EQ(learning::runStatsCommand({"--json"}, out, err), 0);
  // The holder's uncommitted row was rolled back, so the three first answers are counted and no
  // fourth.
  EXPECT_NE(out.str().find("\"answers\": 3"), std::string::npos) << out.str();
}

TEST_F(LearningRecordTest, EachStoredAnswerKeepsTheWordsMemoryStateAsTheSchedulerComputesIt) {
  const struct {
    const char* word;
    bool right;
    int daysBack;
  } history[] = {{"owl", false, 5}, {"bee", true, 5},  {"owl", true, 4},
                 {"owl", true, 3},  {"bee", false, 1}, {"owl", true, 2}};
  std::map<std::string, review::MemoryState> expected;
  {
    LearningRecord record(dbPath().string());
    // The words are interleaved and the last two entries run back in time, but each word's own
    // answers are in order: owl at 5, 4, 3 and 2 days back, bee at 5 and 1. The state is kept per
    // word, so the mixing must not matter.
    for (const auto& h : history) {
      ASSERT_TRUE(record.record(
          {learning::kPigQuiz, h.word, std::string("nghĩa ") + h.word, h.right, "", noon(h.daysBack)}));
      // On a word's first answer the map supplies a default state. The expected value is thus
      // built answer by answer with the scheduler alone, independent of the database.
      expected[h.word] = review::afterAnswer(expected[h.word], h.right, noon(h.daysBack));
    }
    learning::WordMemory memory(*record.connection());
    for (const auto& [word, state] : expected) {
      const auto stored = memory.stateOf(word);
      ASSERT_TRUE(stored) << word;
      EXPECT_DOUBLE_EQ(stored->halfLife, state.halfLife) << word;
      EXPECT_EQ(stored->due, state.due) << word;
      EXPECT_EQ(stored->answers, state.answers) << word;
      EXPECT_EQ(stored->lapses, state.lapses) << word;
    }
    // A word that was never answered has no state at all, rather than a default one.
    EXPECT_FALSE(memory.stateOf("cat"));
    EXPECT_EQ(memory.dueCount(noon()), 2);  // bee was missed yesterday; owl's interval has run out
    const auto due = memory.dueList(noon(), 10);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].word, "bee");  // the shorter half-life first
    EXPECT_EQ(due[0].meaning, "nghĩa bee");

    // A record of the previous schema gets the same states, replayed from its answers.
    for (const char* undo : {"DROP TABLE word_memory", "DROP TRIGGER answers_days", "DROP TABLE day_stats",
                             "DROP TABLE totals", "PRAGMA user_version = 2"})
      record.connection()->execute(undo);
  }
  // The scope above has closed the first connection, so this is a fresh opening that sees the
  // lowered version and migrates.
  LearningRecord reopened(dbPath().string());
  learning::WordMemory memory(*reopened.connection());
  for (const auto& [word, state] : expected) {
    const auto stored = memory.stateOf(word);
    ASSERT_TRUE(stored) << word;
    EXPECT_DOUBLE_EQ(stored->halfLife, state.halfLife) << word;
    EXPECT_EQ(stored->due, state.due) << word;
  }
}

TEST_F(LearningRecordTest, AnswersStoredInsideACallersTransactionAreKeptOrDroppedWithIt) {
  LearningRecord record(dbPath().string());
  {
    // SQLite does not allow BEGIN inside an open transaction, so record() has to join the caller's
    // here instead of starting its own.
    device::SqliteTransaction batch(*record.connection());
    EXPECT_TRUE(
        record.record({.game = learning::kPigQuiz, .word = "pig", .meaning = "con heo", .right = true}));
    EXPECT_TRUE(
        record.record({.game = learning::kPigQuiz, .word = "dog", .meaning = "con chó", .right = false}));
    batch.commit();
  }
  {
    // There is no commit, so leaving the scope rolls this back. record() still returns true, which
    // therefore means stored within the open transaction, not yet for good.
    device::SqliteTransaction dropped(*record.connection());
    EXPECT_TRUE(
        record.record({.game = learning::kPigQuiz, .word = "cat", .meaning = "con mèo", .right = true}));
  }
  const auto s = learning::readStats(*record.connection(), std::time(nullptr));
  EXPECT_EQ(s.answers, 2);
  learning::WordMemory memory(*record.connection());
  EXPECT_TRUE(memory.stateOf("dog"));
  // The memory state goes with its answer: if it were written outside the transaction, cat would
  // keep a state with no answer behind it.
  EXPECT_FALSE(memory.stateOf("cat"));
}
