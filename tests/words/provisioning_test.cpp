// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "device/zip_test_archive.h"
#include "engine/log.h"
#include "words/builtin_upgrade.h"
#include "words/conn.h"
#include "words/data_service.h"
#include "words/db_helper.h"
#include "words/default_learn_word.h"
#include "words/get_data.h"
#include "words/user_word_store.h"
#include "words/word_db_fixture.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Index of the first platform-log line equal to `line`, or -1.
int lineIndex(const std::string& line) {
  const auto lines = engine::platformLog().lines();
  const auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

// Adds the strings that the expected log lines are built from, and a restart that drops in-memory
// state but leaves the files on disk, so a second run meets what the first one left.
class ProvisioningTest : public fwtest::WordDbTest {
 protected:
  // The trailing slash is part of the logged text, and file names are appended straight to it.
  std::string folder() const { return appFolder().string() + "/"; }
  std::string copyLine() const {
    // The log names the source in the jar form used for files inside an Android package, although
    // the tests lay the package out as a plain directory.
    return "DBHelper: copy zip file from : jar:file://" + packageDir().string() + "!/assets/tudien.zip";
  }
  // A new process: no connection, the storage root found again.
  void restart() {
    Conn::reset();
    PathApp::reset();
    // Lets a test assert that the new run did not log something the earlier run did.
    engine::platformLog().clear();
  }
};

TEST_F(ProvisioningTest, FirstRunCopiesAndUnpacksThePackagedArchive) {
  packageWords(fwtest::userRows(1), fwtest::builtInRows(4));
  EXPECT_EQ(GetData::getListLearnWord(5).size(), 5u);

  // The copied archive stays beside the database. The exact list also shows that nothing else is
  // left in the folder.
  EXPECT_THAT(fwtest::entries(appFolder()), ElementsAre("tudien.db", "tudien.zip"));
  const int order[] = {
      lineIndex("DBHelper: Bat dau tao db"),
      lineIndex("PathApp: " + folder() + "tudien.db"),
      lineIndex("PathApp: isExist: False"),
      lineIndex(copyLine()),
      lineIndex("DBHelper: zip is copied to: " + folder() + "tudien.zip"),
      lineIndex("DBHelper: unzip to " + folder()),
      lineIndex("Path of db = " + folder() + "tudien.db"),
  };
  // A missing line has index -1, and a -1 at the front would still pass as sorted, so presence is
  // checked apart from order.
  for (int i : order) EXPECT_GE(i, 0);
  EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
}

TEST_F(ProvisioningTest, SecondRunOpensTheExistingFileWithoutCopying) {
  packageWords({}, fwtest::builtInRows(3));
  ASSERT_NE(Conn::getConnection("tudien"), nullptr);
  // This word exists only in the player's file, never in a package, which makes it the mark of the
  // old file.
  words::UserWordStore(*Conn::getConnection("tudien")).add({"kept", "được giữ"});

  restart();
  packageWords({}, fwtest::builtInRows(9, "newer"));  // a later app version
  ASSERT_NE(Conn::getConnection("tudien"), nullptr);

  EXPECT_TRUE(engine::platformLog().contains("PathApp: isExist: True"));
  EXPECT_FALSE(engine::platformLog().contains("DBHelper: copy zip file from"));
  // User words are served first and learnword holds a single row, so a limit of 1 must return the
  // added word if the old file was opened.
  const auto words = GetData::getListLearnWord(1);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].LEARNWORD_NAME, "kept");
}

TEST_F(ProvisioningTest, OneConnectionWhateverNameComesLater) {
  packageWords({}, fwtest::builtInRows(1));
  auto* first = Conn::getConnection("tudien");
  ASSERT_NE(first, nullptr);
  // Cleared so that the emptiness check below covers the second getConnection call alone.
  engine::platformLog().clear();

  // The name matters only when the connection is opened. While one is open, another name returns
  // the same pointer, logs nothing and creates no file.
  EXPECT_EQ(Conn::getConnection("khac"), first);
  EXPECT_TRUE(engine::platformLog().lines().empty());
  EXPECT_FALSE(fs::exists(appFolder() / "khac.db"));
}

// Every query tries again, copy included; the read-write open never leaves an empty database.
TEST_F(ProvisioningTest, MissingPackageFileFailsEveryCallAndCreatesNoDatabase) {
  for (int call = 1; call <= 2; ++call) {
    EXPECT_TRUE(GetData::getListLearnWord(5).empty());
    EXPECT_TRUE(GetData::getListLearnWord_SPDD(5).empty());
    EXPECT_TRUE(GetData::getListArraySPDD(5).empty());
    // The log is not cleared between rounds, so the counts add up: 3 copy attempts after the first
    // round and 6 after the second, with the missing-file text twice for each attempt, 12 in the
    // end.
    EXPECT_EQ(engine::platformLog().count(copyLine()), 3u * call);
    EXPECT_EQ(engine::platformLog().count("package file " + packagedZip().string() + " does not exist"),
              2u * 3u * call);  // message and trace
  }
  EXPECT_FALSE(fs::exists(dbPath()));
  // Two rounds of three queries, with one entry each.
  EXPECT_EQ(fwtest::logLines(appFolder(), "laycsdl").size(), 6u);
}

// make writes a broken archive to zip from the bytes of a good database, and message is a part of
// the log line that must follow. A plain function pointer is enough because the lambdas below
// capture nothing.
struct BadArchive {
  const char* what;
  void (*make)(const fs::path& zip, const std::string& dbBytes);
  const char* message;
};

void PrintTo(const BadArchive& c, std::ostream* os) { *os << c.what; }

class BadArchiveTest : public ProvisioningTest, public testing::WithParamInterface<BadArchive> {};

// A failed unpacking never leaves a tudien.db behind (it would be kept for good), and the next
// query tries the copy again.
TEST_P(BadArchiveTest, FailsWithoutADatabaseAndRecoversOnceTheArchiveIsWhole) {
  const fs::path made = root_ / "made.db";
  // The same database bytes go into the broken archive and later into the whole one, so only the
  // archive's state differs between failure and recovery.
  fwtest::makeWordDb(made, fwtest::userRows(2), fwtest::builtInRows(3));
  GetParam().make(packagedZip(), fwtest::readBytes(made));

  EXPECT_EQ(Conn::getConnection("tudien"), nullptr);
  EXPECT_TRUE(GetData::getListLearnWord(5).empty());
  EXPECT_FALSE(fs::exists(dbPath()));
  // A leading dot marks a temporary file here; the other entries of the folder, such as its log,
  // may stay.
  for (const auto& name : fwtest::entries(appFolder()))
    EXPECT_NE(name.front(), '.') << "temporary file left: " << name;
  EXPECT_TRUE(engine::platformLog().contains(GetParam().message)) << GetParam().what;

  // There is no restart in between: a failed attempt must not be remembered, so the same process
  // has to succeed now. The limit of 5 is met by 2 user and 3 built-in rows.
  fwtest::writeZip(packagedZip(), {{"tudien.db", fwtest::readBytes(made)}});
  EXPECT_EQ(GetData::getListLearnWord(5).size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(
    Archives, BadArchiveTest,
    testing::Values(BadArchive{"truncated",
                               [](const fs::path& zip, const std::string& db) {
                                 fwtest::writeZip(zip, {{"tudien.db", db}});
                                 // A zip keeps its directory at the end, so cutting the file in
                                 // half loses it and the archive as a whole cannot be read.
                                 fwtest::truncateFile(zip, fs::file_size(zip) / 2);
                               },
                               "zip archive '"},
                    BadArchive{"damaged database entry",
                               [](const fs::path& zip, const std::string& db) {
                                 // Stored without compression, so that the SQL text appears
                                 // literally in the archive and damageFile can find it.
                                 fwtest::writeZip(zip, {{"tudien.db", db}}, /*stored=*/true);
                                 fwtest::damageFile(zip, "CREATE TABLE learnword");
                               },
                               "entry 'tudien.db'"},
                    BadArchive{"damaged later entry",
                               [](const fs::path& zip, const std::string& db) {
                                 // The database entry comes first and is intact here. The damage
                                 // lies in the entry after it, and still no database may be kept.
                                 fwtest::writeZip(zip, {{"tudien.db", db}, {"readme.txt", "tail bytes"}},
                                                  /*stored=*/true);
                                 fwtest::damageFile(zip, "tail bytes");
                               },
                               "entry 'readme.txt'"},
                    BadArchive{"no database inside",
                               [](const fs::path& zip, const std::string&) {
                                 // The archive itself is valid; only the expected entry is absent.
                                 fwtest::writeZip(zip, {{"other.txt", "x"}});
                               },
                               "holds no tudien.db"}),
    [](const testing::TestParamInfo<BadArchive>& info) {
      std::string name = info.param.what;
      // Spaces are not allowed in test names: "damaged later entry" becomes "damaged_later_entry".
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(ProvisioningTest, ShippedArchiveServesBuiltInWords) {
  const fs::path shipped = fs::path(FERNWICK_PACKAGE_DIR) / "assets" / "tudien.zip";
  ASSERT_TRUE(fs::exists(shipped)) << shipped;
  // copy_file without options fails when the target exists, so no test archive may be packaged
  // before this.
  fs::copy_file(shipped, packagedZip());

  const auto words = GetData::getListLearnWord(15);
  ASSERT_EQ(words.size(), 15u);
  for (const auto& w : words) {
    EXPECT_FALSE(w.LEARNWORD_NAME.empty());
    EXPECT_FALSE(w.LEARNWORD_MEAN.empty());
    EXPECT_EQ(w.LEARNWORD_MEAN.find('-'), std::string::npos);
  }
  // The number of short meanings in the shipped data is not fixed here, so only the bounds are
  // checked.
  const auto pool = GetData::getListArraySPDD(500);
  EXPECT_FALSE(pool.empty());
  EXPECT_LE(pool.size(), 500u);
}

TEST_F(ProvisioningTest, AppFolderThatCannotBeMadeIsLoggedNotThrown) {
  packageWords({}, fwtest::builtInRows(1));
  // Makes the scripted host refuse this one directory. getConnection must turn that into a null
  // result and a log line.
  host_->failCreateDirectory(appFolder().string());
  EXPECT_EQ(Conn::getConnection("tudien"), nullptr);
  EXPECT_TRUE(engine::platformLog().contains("Cannot create the app data folder"));
  EXPECT_TRUE(GetData::getListLearnWord(3).empty());  // and its log file cannot be written either
}

TEST_F(ProvisioningTest, DataServiceCopiesThePlainFileOnce) {
  fwtest::makeWordDb(packageDir() / "assets" / "plain.db", {}, fwtest::builtInRows(2));
  {
    // The block ends the first service, connection included, before the second one opens the same
    // file.
    DataService service("plain.db");
    EXPECT_EQ(service.connection().query<Default_LearnWord>("select * from default_learnword").size(), 2u);
    // Emptying the table marks the copy: if the second service copied the package file again, the
    // 2 rows would be back.
    service.connection().execute("delete from default_learnword");
  }
  EXPECT_TRUE(engine::platformLog().contains("Database not in Persistent path"));
  EXPECT_TRUE(engine::platformLog().contains("Database written"));
  // This file goes straight into the storage root, unlike tudien.db, which lives in the app
  // folder.
  EXPECT_TRUE(engine::platformLog().contains("Final PATH: " + (root_ / "plain.db").string()));

  engine::platformLog().clear();
  DataService again("plain.db");
  EXPECT_FALSE(engine::platformLog().contains("Database not in Persistent path"));
  EXPECT_TRUE(again.connection().query<Default_LearnWord>("select * from default_learnword").empty());
}

TEST_F(ProvisioningTest, DataServiceWithoutThePackageFileThrowsAndWritesNothing) {
  EXPECT_THROW(DataService("missing.db"), std::runtime_error);
  // A leftover file would pass for an existing copy on the next start, and an existing copy is not
  // written over.
  EXPECT_FALSE(fs::exists(root_ / "missing.db"));
}

}  // namespace

namespace {

// Row type for queries with one text column. The mapping goes by column name, so a query on
// another column has to rename it with AS name.
struct Named {
  std::string name;
  static constexpr auto columns() { return std::tuple{device::column("name", &Named::name)}; }
};

std::vector<std::string> names(device::SqliteConnection& db, const std::string& sql) {
  std::vector<std::string> out;
  for (const auto& row : db.query<Named>(sql)) out.push_back(row.name);
  return out;
}

// A player's copy from before the built-in words had a version: the old tables, no version.
void makeUnversionedCopy(const fs::path& path) {
  // No start has happened yet, so the app folder may not exist.
  fs::create_directories(path.parent_path());
  fwtest::makeWordDb(path, fwtest::userRows(2, "mine"), fwtest::builtInRows(3, "old"));
  device::SqliteConnection db(path.string(), device::OpenFlags::ReadWrite);
  // makeWordDb creates the version table as well, and dropping it gives the older layout. The
  // local connection closes on return, before the game opens the file.
  db.execute("DROP TABLE default_learnword_version");
}

}  // namespace

TEST_F(ProvisioningTest, ANewerPackageReplacesTheBuiltInWordsAndKeepsThePlayersOwn) {
  makeUnversionedCopy(dbPath());
  // The package holds version 5 and the player's copy has none, which is what sets off the
  // replacement.
  packageVersionedWords(fwtest::builtInRows(4, "new"), 5);

  auto* db = Conn::getConnection("tudien");
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(words::builtInVersion(*db), 5);
  EXPECT_THAT(names(*db, "SELECT DEFAULT_LEARNWORD_NAME AS name FROM default_learnword ORDER BY 1"),
              ElementsAre("new0", "new1", "new2", "new3"));
  EXPECT_THAT(names(*db, "SELECT LEARNWORD_NAME AS name FROM learnword ORDER BY 1"),
              ElementsAre("mine0", "mine1"));
  // The replaced table must still have its index, and only this one.
  EXPECT_THAT(
      names(*db, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'default_learnword'"),
      ElementsAre("default_learnword_by_topic"));
  EXPECT_FALSE(fs::exists(appFolder() / "tudien-moi"));
  EXPECT_TRUE(engine::platformLog().contains("Built-in words: now version 5"));

  // The next start finds the same version: nothing is replaced again.
  restart();
  // The restart dropped the connection, so the earlier pointer must not be used and a new one is
  // fetched.
  db = Conn::getConnection("tudien");
  ASSERT_NE(db, nullptr);
  EXPECT_FALSE(engine::platformLog().contains("replacing default_learnword"));
  EXPECT_EQ(words::builtInVersion(*db), 5);
}

TEST_F(ProvisioningTest, ABuiltInUpgradeThatFailsLeavesTheOldWordsWhole) {
  const struct {
    const char* what;
    bool damaged;
    const char* logged;
  } cases[] = {
      {"the archive's database is not the announced version", false, "does not hold version 6"},
      {"the archive is damaged", true, "Built-in words: not replaced"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Comes first in each round, so the connection of the round before is dropped before its
    // database file is made anew.
    restart();
    makeUnversionedCopy(dbPath());
    // The rows carry version 5 while the package announces 6, so the upgrade starts and must then
    // refuse what it unpacked.
    packageVersionedWords(fwtest::builtInRows(4, "new"), 5, 6);
    if (c.damaged) fwtest::writeAll(packagedZip(), "not a zip archive");

    auto* db = Conn::getConnection("tudien");
    ASSERT_NE(db, nullptr);  // the game goes on with the words it has
    EXPECT_TRUE(engine::platformLog().contains(c.logged));
    // A copy without a version table reads as version 0, so this also shows that the failed
    // upgrade left no version behind.
    EXPECT_EQ(words::builtInVersion(*db), 0);
    EXPECT_THAT(names(*db, "SELECT DEFAULT_LEARNWORD_NAME AS name FROM default_learnword ORDER BY 1"),
                ElementsAre("old0", "old1", "old2"));
    EXPECT_EQ(names(*db, "SELECT name FROM pragma_database_list WHERE name = 'goi'").size(), 0u);
    EXPECT_FALSE(fs::exists(appFolder() / "tudien-moi"));
  }
}
