// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/sqlite_mapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using device::OpenFlags;
using device::SqliteConnection;
using device::SqliteError;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The row type that the tests read into. ID and NAME start with values that no row of makeItems()
// holds, so a member the mapper did not write can be told from one it did.
struct Item {
  std::int32_t ID = -1;
  std::string NAME = "unset";
  double PRICE = 0;
  std::int64_t BIG = 0;

  // Pairs each SQL column name with the member that receives its value. Matching goes by these
  // names and not by their order here.
  static constexpr auto columns() {
    return std::tuple{device::column("ID", &Item::ID), device::column("NAME", &Item::NAME),
                      device::column("PRICE", &Item::PRICE), device::column("BIG", &Item::BIG)};
  }
};

class SqliteMapperTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("fw-sqlite-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Row 1 has a BIG beyond 32 bits; row 2 has a NULL name and a whole number in a REAL column. The
  // test owns the returned connection, which closes at the end of the test body, before TearDown
  // deletes the folder.
  SqliteConnection makeItems() {
    SqliteConnection db(path(), OpenFlags::ReadWrite | OpenFlags::Create);
    db.execute("create table item (ID INTEGER PRIMARY KEY, NAME TEXT, PRICE REAL, BIG INTEGER)");
    db.execute("insert into item values (1, 'apple', 1.5, 5000000000)");
    db.execute("insert into item values (2, NULL, 2, 7)");
    return db;
  }

  std::string path() const { return (dir_ / "test.db").string(); }
  fs::path dir_;
};

TEST_F(SqliteMapperTest, ReadWriteAloneNeverCreatesAMissingFile) {
  try {
    SqliteConnection db(path(), OpenFlags::ReadWrite);
    FAIL() << "opened a missing file";
  } catch (const SqliteError& e) {
    EXPECT_THAT(e.what(), HasSubstr(path()));
  }
  EXPECT_FALSE(fs::exists(path()));

  // The same path opens once Create is added, so it was the missing flag that made the first
  // attempt fail.
  SqliteConnection created(path(), OpenFlags::ReadWrite | OpenFlags::Create);
  EXPECT_TRUE(fs::exists(path()));
}

TEST_F(SqliteMapperTest, MapsColumnsByNameInAnyOrder) {
  auto db = makeItems();
  // The columns come in the reverse of the order in Item, so mapping by position would put BIG
  // into ID.
  const auto rows = db.query<Item>("select BIG, PRICE, NAME, ID from item order by ID");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ID, 1);
  EXPECT_EQ(rows[0].NAME, "apple");
  EXPECT_DOUBLE_EQ(rows[0].PRICE, 1.5);
  EXPECT_EQ(rows[0].BIG, 5000000000);
  EXPECT_EQ(rows[1].NAME, "");  // NULL reads as empty text
}

TEST_F(SqliteMapperTest, ColumnNamesAreCaseSensitiveAndUnknownOnesIgnored) {
  auto db = makeItems();
  // EXTRA has no member and is skipped. PRICE and BIG are not selected, so they keep their
  // defaults as ID does.
  const auto rows = db.query<Item>("select ID as id, NAME, 42 as EXTRA from item where ID = 1");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ID, -1);  // "id" is not "ID": the member keeps its default
  EXPECT_EQ(rows[0].NAME, "apple");
  EXPECT_EQ(rows[0].BIG, 0);
}

TEST_F(SqliteMapperTest, ValueTooLargeForA32BitMemberIsAnError) {
  auto db = makeItems();
  // BIG is 5000000000 and the largest 32-bit value is 2147483647. Plain narrowing would quietly
  // give 705032704, which looks like a valid ID.
  EXPECT_THROW(db.query<Item>("select BIG as ID from item where ID = 1"), SqliteError);
}

TEST_F(SqliteMapperTest, BoundParametersAreNeverReadAsSql) {
  auto db = makeItems();
  // Pasted into the SQL text, the quote would end the literal and the rest would drop the table.
  // Bound, it is stored and found again letter for letter.
  const std::string hostile = "x'); drop table item; --";
  EXPECT_EQ(db.execute("insert into item (ID, NAME, PRICE) values (?, ?, ?)", 3, hostile, 0.25), 1);
  // An INTEGER PRIMARY KEY column is SQLite's own row id, so this is the ID just inserted.
  EXPECT_EQ(db.lastInsertRowId(), 3);

  const auto rows = db.query<Item>("select * from item where NAME = ?", hostile);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].NAME, hostile);
  EXPECT_EQ(db.query<Item>("select * from item").size(), 3u);
}

TEST_F(SqliteMapperTest, ExecuteReportsChangedRows) {
  auto db = makeItems();
  // Matching no row is a result of 0 and not an error.
  EXPECT_EQ(db.execute("delete from item where ID = ?", 99), 0);
  EXPECT_EQ(db.execute("update item set PRICE = ? where ID >= ?", 3.0, 1), 2);
}

// A second statement would otherwise be dropped without a word; a missing or extra parameter
// would bind NULL or be ignored.
TEST_F(SqliteMapperTest, RefusesStatementsItCannotRunAsWritten) {
  auto db = makeItems();
  EXPECT_THROW(db.execute("delete from item where ID = 1; delete from item"), SqliteError);
  EXPECT_THROW(db.execute("delete from item where ID = ?"), SqliteError);
  EXPECT_THROW(db.execute("delete from item where ID = ?", 1, 2), SqliteError);
  EXPECT_THROW(db.execute("select * from item"), SqliteError);
  // Both rows are still there, so the first half of the two-statement text was not run either
  // before it was refused.
  EXPECT_EQ(db.query<Item>("select * from item").size(), 2u);
  // A closing semicolon with only blanks after it does not count as a second statement.
  EXPECT_EQ(db.execute("delete from item where ID = 1;  "), 1);
}

TEST_F(SqliteMapperTest, TransactionRollsBackUnlessCommitted) {
  auto db = makeItems();
  {
    // The inner block matters: the transaction rolls back when t is destroyed, which must happen
    // before the rows are counted.
    device::SqliteTransaction t(db);
    db.execute("delete from item");
  }
  EXPECT_EQ(db.query<Item>("select * from item").size(), 2u);
  {
    device::SqliteTransaction t(db);
    db.execute("delete from item where ID = 1");
    t.commit();
  }
  EXPECT_EQ(db.query<Item>("select * from item").size(), 1u);
}

TEST_F(SqliteMapperTest, ErrorsNameTheStatementAndTraceSeesEveryText) {
  auto db = makeItems();
  std::vector<std::string> seen;
  // Set after makeItems(), so the statements that built the table are not in the list. The text of
  // a statement that fails is reported as well.
  db.setStatementTrace([&](const std::string& sql) { seen.push_back(sql); });

  try {
    db.query<Item>("select * from missing_table");
    FAIL() << "no error";
  } catch (const SqliteError& e) {
    EXPECT_THAT(e.what(), HasSubstr("no such table: missing_table"));
  }
  db.query<Item>("select * from item limit 1");
  EXPECT_THAT(seen, ElementsAre("select * from missing_table", "select * from item limit 1"));
}

}  // namespace

TEST_F(SqliteMapperTest, SeededRandomOrderRepeatsAndDependsOnTheSeed) {
  {
    // The block closes this connection before order() opens its own. With 40 rows and draws of 10,
    // two different orders are very unlikely to agree by chance.
    SqliteConnection db(path(), OpenFlags::ReadWrite | OpenFlags::Create);
    db.execute("create table item (ID INTEGER PRIMARY KEY, NAME TEXT, PRICE REAL, BIG INTEGER)");
    for (int i = 1; i <= 40; ++i) db.execute("insert into item (ID, NAME) values (?, 'w')", i);
  }
  auto order = [&](std::uint64_t seed) {
    // Each call opens a new connection and seeds it, so equal results come from the seed alone.
    // The list holds 20 IDs, ten from each of the two rounds.
    SqliteConnection db(path(), OpenFlags::ReadWrite);
    db.seedRandom(seed);
    std::vector<std::int32_t> ids;
    for (int round = 0; round < 2; ++round)
      for (const Item& it : db.query<Item>("select * from item order by RANDOM() limit 10"))
        ids.push_back(it.ID);
    return ids;
  };
  const auto first = order(7);
  EXPECT_EQ(first, order(7));
  EXPECT_NE(first, order(8));
  // Two queries on one connection go on drawing, they do not start over.
  EXPECT_NE(std::vector<std::int32_t>(first.begin(), first.begin() + 10),
            std::vector<std::int32_t>(first.begin() + 10, first.end()));
}

TEST_F(SqliteMapperTest, APreparedStatementRunsAgainWithNewParameters) {
  auto db = makeItems();
  {
    device::SqlitePrepared insert(db, "insert into item (ID, NAME) values (?, ?)");
    // The selected value does not matter; any() only tells whether at least one row came back.
    device::SqlitePrepared named(db, "select 1 from item where NAME = ?");
    for (int i = 10; i < 13; ++i) EXPECT_EQ(insert.execute(i, "item " + std::to_string(i)), 1);
    EXPECT_TRUE(named.any("item 11"));
    EXPECT_FALSE(named.any("item 99"));
    // A failed run leaves the statement usable.
    EXPECT_THROW(insert.execute(10, "again"), SqliteError);
    // The key 10 was refused just before, and the same statement must accept new values. The SQL
    // in the text is stored as plain data.
    EXPECT_EQ(insert.execute(13, "x', ''); drop table item; --"), 1);
    EXPECT_THROW(insert.execute(14), SqliteError);  // a parameter missing
  }
  // The rows are 10, 11, 12 and 13; neither the repeated 10 nor the call with a missing parameter
  // added one.
  EXPECT_THAT(db.query<Item>("select ID, NAME from item where ID >= 10 order by ID").size(), 4u);
}

TEST_F(SqliteMapperTest, ErrorsCarrySqlitesResultCode) {
  { std::ofstream(path()) << "this is a text file, not a database, but long enough to have a header...."; }
  // Opening succeeds because SQLite does not read the file header until the first statement needs
  // it, so the error is expected from the query.
  SqliteConnection notADb(path(), OpenFlags::ReadWrite);
  try {
    notADb.query<Item>("select * from sqlite_master");
    FAIL() << "no error";
  } catch (const SqliteError& e) {
    EXPECT_EQ(e.code, SqliteError::kNotADb) << e.what();
  }
  // The text file must go first, or makeItems() would open it in place of a new database.
  fs::remove(path());
  auto db = makeItems();
  SqliteConnection other(path(), OpenFlags::ReadWrite);
  // The second connection now holds the lock on the whole file, so the insert through db cannot
  // get in and must report busy.
  other.execute("BEGIN EXCLUSIVE");
  try {
    db.execute("insert into item (ID) values (3)");
    FAIL() << "no error";
  } catch (const SqliteError& e) {
    EXPECT_EQ(e.code, SqliteError::kBusy) << e.what();
  }
  other.execute("ROLLBACK");
  // An error raised by the mapper itself has no SQLite result behind it and carries 0.
  EXPECT_EQ(SqliteError("mapper").code, 0);
}
