// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_db_fixture.h"

#include <fstream>

#include "device/zip_test_archive.h"
#include "word_package.h"
#include "words/conn.h"

namespace fs = std::filesystem;

namespace fwtest {

// Makes word databases and app packages for tests. makeWordDb writes a SQLite file from the given
// rows, and the packaging methods zip such a file into the package and delete the loose copy.
// SetUp points the host at the package folder and forgets the shared connection, so a test
// packages its words before it first opens that connection, through traceStatements for instance.
void makeWordDb(const fs::path& path, const std::vector<UserRow>& users,
                const std::vector<BuiltInRow>& builtIn) {
  // Rows of an earlier file at this path must not mix with the new ones; a missing file is no
  // error here.
  fs::remove(path);
  device::SqliteConnection db(path.string(), device::OpenFlags::ReadWrite | device::OpenFlags::Create);
  db.execute(std::string(worddb::kLearnWordSchema));
  db.execute(std::string(worddb::kDefaultLearnWordSchema));
  // Made to order, and taken as it is: it claims a version of the built-in words newer than any
  // package's, so that the start never replaces its rows.
  db.execute(std::string(worddb::kBuiltInVersionSchema));
  db.execute("INSERT INTO default_learnword_version (version) VALUES (?)", kMadeToOrderVersion);
  device::SqliteTransaction t(db);
  for (const auto& u : users)
    db.execute(
        "insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN, LEARNWORD_TYPE, WORD_NAME) "
        "values (?, ?, ?, ?)",
        u.name, u.mean, u.type, u.wordName);
  for (const auto& b : builtIn)
    db.execute(
        "insert into default_learnword (DEFAULT_LEARNWORD_NAME, DEFAULT_LEARNWORD_TRANS, "
        "DEFAULT_LEARNWORD_MEAN, DEFAULT_LEARNWORD_NOTE) values (?, ?, ?, ?)",
        b.name, b.trans, b.mean, b.note);
  t.commit();
}

std::vector<UserRow> userRows(int count, const std::string& prefix) {
  std::vector<UserRow> rows;
  // Type and word name keep their empty defaults: userRows(2) gives user0 and user1.
  for (int i = 0; i < count; ++i) rows.push_back({prefix + std::to_string(i), "nghĩa " + std::to_string(i)});
  return rows;
}

std::vector<BuiltInRow> builtInRows(int count, const std::string& prefix) {
  std::vector<BuiltInRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(
        {prefix + std::to_string(i), "/t/", "mean " + std::to_string(i), "note " + std::to_string(i)});
  return rows;
}

std::vector<std::string> logLines(const fs::path& appFolder, const std::string& name) {
  std::vector<std::string> lines;
  std::ifstream in(appFolder / "log" / (name + ".txt"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void WordDbTest::SetUp() {
  AppFolderTest::SetUp();
  fs::create_directories(packageDir() / "assets");
  host_->setPackagePath(packageDir().string());
  Conn::reset();
}

void WordDbTest::TearDown() {
  // Forgotten before the base cleans up, so that no connection, nor its trace into this object,
  // reaches the next test.
  Conn::reset();
  AppFolderTest::TearDown();
}

void WordDbTest::packageWords(const std::vector<UserRow>& users, const std::vector<BuiltInRow>& builtIn) {
  const fs::path db = root_ / "made.db";
  makeWordDb(db, users, builtIn);
  writeZip(packagedZip(), {{"tudien.db", readBytes(db)}});
  fs::remove(db);
}

void WordDbTest::packageVersionedWords(const std::vector<BuiltInRow>& builtIn, int version, int announced) {
  const fs::path db = root_ / "made.db";
  makeWordDb(db, {}, builtIn);
  {
    // This scope closes the connection before the file's bytes are read for the archive.
    device::SqliteConnection conn(db.string(), device::OpenFlags::ReadWrite);
    // Replaces kMadeToOrderVersion, which would pass for newer than any package.
    conn.execute("UPDATE default_learnword_version SET version = ?", version);
    conn.execute("CREATE INDEX default_learnword_by_topic ON default_learnword (DEFAULT_LEARNWORD_TOPIC)");
  }
  writeZip(packagedZip(), {{"tudien.db", readBytes(db)}});
  fs::remove(db);
  // Version 5 alone writes 5; version 5 with 7 announced writes 7 beside a database that says 5.
  std::ofstream(packageDir() / "assets" / "tudien.version") << (announced ? announced : version) << "\n";
}

std::vector<std::string>& WordDbTest::traceStatements() {
  auto* conn = Conn::getConnection("tudien");
  // The returned reference goes on growing as later statements run.
  if (conn) conn->setStatementTrace([this](const std::string& sql) { statements_.push_back(sql); });
  return statements_;
}

}  // namespace fwtest
