#include "learning/learning_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "device/sqlite_mapper.h"
#include "learning/learning_stats.h"
#include "storage/app_folder_fixture.h"

namespace fs = std::filesystem;
using learning::Answer;
using learning::LearningRecord;
using learning::LearningStats;

namespace {

class LearningRecordTest : public fwtest::AppFolderTest {
 protected:
  void TearDown() override {
    LearningRecord::reset();
    AppFolderTest::TearDown();
  }
  fs::path dbPath() const { return root_ / "hoctap.db"; }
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
  t.tm_mday = 23 - daysBack;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

}  // namespace

TEST_F(LearningRecordTest, AnswersAreStoredAsGivenWhateverTheirText) {
  LearningRecord record(dbPath().string());
  ASSERT_TRUE(record.usable());
  const std::string odd = "it's \"quoted\", with commas; and ti\xe1\xba\xBfng Vi\xe1\xbb\x87t";
  EXPECT_TRUE(record.record({.game = learning::kSpelling,
                             .word = odd,
                             .meaning = "nghĩa, \"lạ\"",
                             .right = false,
                             .letters = "ab'c",
                             .at = noon()}));
  const auto s = learning::readStats(*record.connection(), noon());
  ASSERT_EQ(s.mostMissed.size(), 1u);
  EXPECT_EQ(s.mostMissed[0].word, odd);
  EXPECT_EQ(s.mostMissed[0].meaning, "nghĩa, \"lạ\"");
  EXPECT_NE(learning::statsJson(s).find("\"it's \\\"quoted\\\", with commas;"), std::string::npos);
}

TEST_F(LearningRecordTest, StatisticsCountDaysGamesKnownAndMissedWords) {
  LearningRecord record(dbPath().string());
  auto add = [&](const char* game, const char* word, bool right, int daysBack) {
    ASSERT_TRUE(record.record({.game = game,
                               .word = word,
                               .meaning = std::string("nghĩa ") + word,
                               .right = right,
                               .at = noon(daysBack)}));
  };
  add(learning::kMeaningQuiz, "apple", true, 20);  // outside the 14 days, still counted in totals
  add(learning::kMeaningQuiz, "apple", true, 2);
  add(learning::kPigQuiz, "apple", true, 1);
  add(learning::kWordBoard, "apple", true, 0);  // last three right: known
  add(learning::kSpelling, "bird", true, 0);
  add(learning::kSpelling, "bird", false, 0);
  add(learning::kSpelling, "bird", true, 0);  // a miss among the last three: not known
  add(learning::kMeaningQuiz, "cat", false, 0);
  add(learning::kMeaningQuiz, "cat", false, 1);

  const auto s = learning::readStats(*record.connection(), noon());
  EXPECT_EQ(s.answers, 9);
  EXPECT_EQ(s.distinctWords, 3);
  EXPECT_EQ(s.knownWords, 1);
  ASSERT_EQ(s.days.size(), 14u);
  EXPECT_EQ(s.days.back().day, "2026-12-23");
  EXPECT_EQ(s.days.front().day, "2026-12-10");
  EXPECT_EQ(s.days.back().right, 3);
  EXPECT_EQ(s.days.back().wrong, 2);
  EXPECT_EQ(s.days[12].right, 1);  // yesterday: apple in the pig quiz
  EXPECT_EQ(s.days[12].wrong, 1);  // and cat
  ASSERT_EQ(s.games.size(), 4u);
  EXPECT_EQ(s.games[0].game, learning::kMeaningQuiz);
  EXPECT_EQ(s.games[0].answers, 4);
  EXPECT_EQ(s.games[0].right, 2);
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
         device::SqliteConnection db(p.string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
         db.execute("CREATE TABLE other (x)");
       },
       "tables of another program"},
      {"a newer version",
       [](const fs::path& p) {
         device::SqliteConnection db(p.string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
         db.execute("PRAGMA user_version = 9");
       },
       "schema version 9 is newer"},
      {"our version, wrong table",
       [](const fs::path& p) {
         device::SqliteConnection db(p.string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
         db.execute("CREATE TABLE answers (x)");
         db.execute("PRAGMA user_version = 1");
       },
       "not the one this program writes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& name : fwtest::entries(root_)) fs::remove_all(root_ / name);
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

TEST_F(LearningRecordTest, AWriteThatFailsIsLoggedAndTheCallerGoesOn) {
  LearningRecord record(dbPath().string());
  ASSERT_TRUE(
      record.record({.game = learning::kPigQuiz, .word = "pig", .meaning = "con heo", .right = true}));
  record.connection()->execute("PRAGMA query_only = 1");  // as a read-only disk answers
  engine::platformLog().clear();
  EXPECT_FALSE(
      record.record({.game = learning::kPigQuiz, .word = "dog", .meaning = "con chó", .right = false}));
  EXPECT_TRUE(engine::platformLog().contains("Learning record: an answer was not stored"));
}

TEST_F(LearningRecordTest, TheSharedRecordLivesInTheAppDataFolder) {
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
  EXPECT_NE(learning::statsText(s).find("Chưa có câu trả lời nào"), std::string::npos);
  EXPECT_NE(learning::statsJson(s).find("\"answers\": 0"), std::string::npos);
}

TEST_F(LearningRecordTest, ARecordOfTheFirstSchemaIsMigratedWithItsAnswers) {
  {
    device::SqliteConnection db(dbPath().string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
    db.execute(
        "CREATE TABLE answers (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, game TEXT NOT NULL, word TEXT "
        "NOT "
        "NULL, meaning TEXT NOT NULL, correct INTEGER NOT NULL, letters TEXT NOT NULL DEFAULT '')");
    db.execute("PRAGMA user_version = 1");
    const struct {
      const char* word;
      int correct;
    } rows[] = {{"owl", 0}, {"owl", 1}, {"owl", 1}, {"owl", 1}, {"bee", 1}, {"bee", 0}};
    for (const auto& r : rows)
      db.execute("INSERT INTO answers (at, game, word, meaning, correct) VALUES (?, ?, ?, ?, ?)", noon(),
                 learning::kSpelling, r.word, std::string("nghĩa ") + r.word, r.correct);
  }
  LearningRecord record(dbPath().string());
  ASSERT_TRUE(record.usable());
  EXPECT_TRUE(setAside().empty());
  record.record(
      {.game = learning::kSpelling, .word = "bee", .meaning = "con ong", .right = false, .at = noon()});
  const auto s = learning::readStats(*record.connection(), noon());
  EXPECT_EQ(s.answers, 7);
  EXPECT_EQ(s.knownWords, 1);  // owl: its last three were right
  ASSERT_EQ(s.mostMissed.size(), 2u);
  EXPECT_EQ(s.mostMissed[0].word, "bee");
  EXPECT_EQ(s.mostMissed[0].misses, 2);
  EXPECT_EQ(s.mostMissed[0].meaning, "nghĩa bee");  // the meaning shown with a right answer
  EXPECT_EQ(s.games[1].answers, 7);
}
