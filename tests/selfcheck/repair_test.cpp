// SPDX-License-Identifier: GPL-3.0-or-later
// The check screen's honest database test and the repair the player asks for ("Sửa").

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "device/sqlite_mapper.h"
#include "engine/ui.h"
#include "fake_speech.h"
#include "scene_harness.h"
#include "selfcheck/data_repair.h"
#include "words/conn.h"

namespace fs = std::filesystem;

namespace {

const std::string kDatabaseOk = "Truy vấn cơ sở dữ liệu thành công!";
const std::string kDatabaseFail = "Không thể truy vấn csdl!";

// One row type serves both kinds of query below, each of which selects just one of the two
// columns, and the tests read only the selected field. The count query names its result n to match
// the column here.
struct Row {
  std::int64_t n = 0;
  std::string LEARNWORD_NAME;
  static constexpr auto columns() {
    return std::tuple{device::column("n", &Row::n), device::column("LEARNWORD_NAME", &Row::LEARNWORD_NAME)};
  }
};

class Repair : public ::testing::Test {
 protected:
  void SetUp() override {
    Conn::reset();
    device::setSpeechEngine(std::make_unique<FakeSpeech>(FakeSpeech::Mode::Working, journal));
  }
  // Runs before the fixture's members are destroyed, so Conn and the global speech engine are
  // reset while h and journal still exist.
  void TearDown() override {
    Conn::reset();
    device::setSpeechEngine(nullptr);
  }
  // Opens the check screen and steps once so that its start runs. Conn is reset first because the
  // tests change the database file between visits. A failed ASSERT here leaves only this method;
  // the test body goes on.
  void visit() {
    Conn::reset();
    ASSERT_TRUE(h.load("KTSB"));
    h.step();
  }
  fs::path db() const { return fs::path(h.appFolder()) / "tudien.db"; }
  // Dated copies of a file of the app data folder.
  std::vector<fs::path> copiesOf(const std::string& relative) const {
    std::vector<fs::path> out;
    const fs::path target = fs::path(h.appFolder()) / relative;
    // For "thongtin/thongtin.txt" this looks in the thongtin folder for names that begin with
    // "thongtin.txt.hong-". The folder must exist, or directory_iterator throws, and the order of
    // the results is unspecified.
    for (const auto& e : fs::directory_iterator(target.parent_path()))
      if (e.path().filename().string().rfind(target.filename().string() + ".hong-", 0) == 0)
        out.push_back(e.path());
    return out;
  }
  // Binary mode keeps the byte order mark and line ends as stored, so a copy can be compared
  // exactly. A file that cannot be opened reads as empty.
  std::string bytes(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::shared_ptr<FakeSpeech::Journal> journal = std::make_shared<FakeSpeech::Journal>();
  SceneHarness h;
};

TEST_F(Repair, BrokenWordDatabaseIsReportedAsNotWorking) {
  visit();  // provisions a sound database
  ASSERT_EQ(h.label("ktcsdl"), kDatabaseOk);
  EXPECT_FALSE(h.visible("Sua"));
  // Taken while the database is sound, as the truncated case writes back its first third.
  const std::string sound = bytes(db());

  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"garbage", [&] { std::ofstream(db(), std::ios::binary | std::ios::trunc) << std::string(5000, 'x'); }},
      {"truncated",
       [&] { std::ofstream(db(), std::ios::binary | std::ios::trunc) << sound.substr(0, sound.size() / 3); }},
      {"empty", [&] { std::ofstream(db(), std::ios::binary | std::ios::trunc); }},
      {"a folder",
       [&] {
         fs::remove(db());
         // The inner folder makes this one non-empty, so a plain fs::remove could not delete it;
         // the loop uses remove_all for that reason.
         fs::create_directories(db() / "inside");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no database file, so the damage alone decides what the screen finds.
    // Conn is reset before the file is taken away.
    Conn::reset();
    fs::remove_all(db());
    c.damage();
    visit();
    EXPECT_EQ(h.label("ktcsdl"), kDatabaseFail);
    // It is listed, and nothing is mended without the player's press.
    EXPECT_TRUE(h.visible("Sua"));
    EXPECT_NE(h.label("tephong").find("tudien.db"), std::string::npos) << h.label("tephong");
    EXPECT_TRUE(copiesOf("tudien.db").empty());
    Conn::reset();
    fs::remove_all(db());
  }
}

TEST_F(Repair, RecordFileWithBadLinesKeepsItsGoodLinesAndADatedCopy) {
  h.writeAppFile("thongtin/thongtin.txt",
                 "\xEF\xBB\xBF"
                 "7\nabc\n  40 \n");
  h.writeAppFile("thongtin/muatien.txt", "1\n");  // lines 2 and 3 missing
  h.writeAppFile("thongtin/amthanhtronggame.txt", "loud\n");
  h.writeAppFile("thongtin/muatimer.txt", "1\n2\n3\n");  // sound
  visit();
  ASSERT_TRUE(h.visible("Sua"));
  EXPECT_EQ(h.label("tephong"),
            "Tệp bị hỏng: thongtin.txt (dòng 2), muatien.txt (dòng 2, 3), amthanhtronggame.txt (dòng 1)");

  h.click("Sua");
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), "7\n0\n40\n");
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "1\n0\n0\n");
  // The replacement depends on the file: the bad volume becomes 1, while the bad lines above
  // became 0.
  EXPECT_EQ(h.readAppFile("thongtin/amthanhtronggame.txt"), "1\n");
  EXPECT_EQ(h.readAppFile("thongtin/muatimer.txt"), "1\n2\n3\n");
  const auto copies = copiesOf("thongtin/thongtin.txt");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(bytes(copies[0]),
            "\xEF\xBB\xBF"
            "7\nabc\n  40 \n");
  EXPECT_TRUE(copiesOf("thongtin/muatimer.txt").empty());
  EXPECT_FALSE(h.visible("Sua"));
  EXPECT_EQ(h.label("tephong").rfind("Đã sửa: thongtin.txt, muatien.txt, amthanhtronggame.txt.", 0), 0u)
      << h.label("tephong");

  // Once mended, the check finds nothing more.
  visit();
  EXPECT_FALSE(h.visible("Sua"));
  EXPECT_FALSE(h.visible("tephong"));
}

TEST_F(Repair, PipeInPlaceOfARecordIsMovedAsideAndTheFileMadeAgain) {
  const fs::path fifo = fs::path(h.appFolder()) / "thongtin" / "setvatpham.txt";
  fs::create_directories(fifo.parent_path());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  visit();  // must not block on the pipe
  ASSERT_TRUE(h.visible("Sua"));
  h.click("Sua");
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n0\n");
  const auto copies = copiesOf("thongtin/setvatpham.txt");
  ASSERT_EQ(copies.size(), 1u);
  // Only the type is checked, since opening a pipe to read its bytes would wait for a writer.
  EXPECT_TRUE(fs::is_fifo(copies[0]));
}

TEST_F(Repair, DamagedWordDatabaseIsUnpackedAgainWithTheOwnWordsThatCanBeRead) {
  visit();
  {
    device::SqliteConnection c(db().string(), device::OpenFlags::ReadWrite);
    c.execute("insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN) values (?, ?)", "apple", "quả táo");
    c.execute("insert into learnword (LEARNWORD_NAME, LEARNWORD_MEAN) values (?, ?)", "river", "dòng sông");
    // The file stays a valid SQLite database with default_learnword empty, so the check fails
    // while the repair can still read learnword.
    c.execute("delete from default_learnword");  // the games can no longer run on it
  }
  visit();
  ASSERT_EQ(h.label("ktcsdl"), kDatabaseFail);
  h.click("Sua");
  EXPECT_EQ(h.label("ktcsdl"), kDatabaseOk);
  EXPECT_NE(h.label("tephong").find("Giữ lại 2 từ của bạn."), std::string::npos) << h.label("tephong");
  EXPECT_EQ(copiesOf("tudien.db").size(), 1u);
  Conn::reset();
  device::SqliteConnection fresh(db().string(), device::OpenFlags::ReadOnly);
  // Ordering by LEARNWORD_ID checks that the kept words are still in the order they were added.
  const auto own = fresh.query<Row>("select LEARNWORD_NAME from learnword order by LEARNWORD_ID");
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].LEARNWORD_NAME, "apple");
  EXPECT_EQ(own[1].LEARNWORD_NAME, "river");
  EXPECT_GT(fresh.query<Row>("select count(*) as n from default_learnword").at(0).n, 0);
}

TEST_F(Repair, GarbageDatabaseIsReplacedByAFreshOne) {
  visit();
  Conn::reset();
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the next visit reads the file.
  std::ofstream(db(), std::ios::binary | std::ios::trunc) << "not a database at all";
  visit();
  h.click("Sua");
  EXPECT_EQ(h.label("ktcsdl"), kDatabaseOk);
  ASSERT_EQ(copiesOf("tudien.db").size(), 1u);
  EXPECT_EQ(bytes(copiesOf("tudien.db")[0]), "not a database at all");
}

}  // namespace
