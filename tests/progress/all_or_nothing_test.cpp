// SPDX-License-Identifier: GPL-3.0-or-later
// Purchases and play credits change several record files: a kill at any step, a write that
// fails, or a journal that is damaged must never leave half of one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "progress/play_credit.h"
#include "progress/purchase.h"
#include "progress/record_files.h"
#include "progress/record_fixture.h"
#include "progress/tinhdiem.h"
#include "storage/file_transaction.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

class AllOrNothing : public fwtest::RecordTest {
 protected:
  void TearDown() override {
    storage::FileTransaction::setStepHook(nullptr);
    fwtest::RecordTest::TearDown();
  }
  Files records() const {
    Files out;
    for (const auto& e : fs::directory_iterator(appFolder() / "thongtin"))
      out[e.path().filename().string()] = fwtest::readAll(e.path());
    return out;
  }
  void putAll(const Files& files) {
    for (const auto& [name, bytes] : files) put(name, bytes);
  }
  bool journalLeft() const { return has(storage::FileTransaction::kJournalName); }
};

struct Change {
  const char* name;
  Files before;
  Files after;                // what a whole change leaves
  int files;                  // record files the change writes
  std::function<bool()> run;  // whether the change reported success
};

std::vector<Change> changes() {
  return {
      {"buy +5 s",
       {{"thongtin.txt", "3\n40\n10\n"}, {"muatimer.txt", "1\n2\n3\n"}},
       {{"thongtin.txt", "3\n40\n8\n"}, {"muatimer.txt", "2\n2\n3\n"}},
       2,
       [] { return progress::buy(progress::Good::Time5).bought(); }},
      {"buy x4 at level 5",
       {{"thongtin.txt", "5\n130\n16\n"}, {"muatien.txt", "0\n0\n0\n"}},
       {{"thongtin.txt", "5\n130\n0\n"}, {"muatien.txt", "0\n0\n1\n"}},
       2,
       [] { return progress::buy(progress::Good::MoneyX4).bought(); }},
      // Level 1, score 20, x2 chosen and owned: 5 right answers give 5 points (level 2), 5
      // coins and a bonus of 10, and use the x2 up.
      {"credit with x2",
       {{"thongtin.txt", "1\n20\n0\n"}, {"muatien.txt", "1\n0\n0\n"}, {"setvatpham.txt", "2\n5\n"}},
       {{"thongtin.txt", "2\n25\n15\n"}, {"muatien.txt", "0\n0\n0\n"}, {"setvatpham.txt", "1\n5\n"}},
       3,
       [] { return progress::creditPlay(5).coins() == 15; }},
      // No multiplier chosen: the item files are not part of the change.
      {"credit without a multiplier",
       {{"thongtin.txt", "3\n10\n4\n"}, {"muatien.txt", "1\n0\n0\n"}, {"setvatpham.txt", "1\n5\n"}},
       {{"thongtin.txt", "3\n13\n7\n"}, {"muatien.txt", "1\n0\n0\n"}, {"setvatpham.txt", "1\n5\n"}},
       1,
       [] { return progress::creditPlay(3).coins() == 3; }},
      // The pig quiz's second results screen: points to score and coins alike, level 0 to 1.
      {"credit without items",
       {{"thongtin.txt", "0\n0\n0\n"}},
       {{"thongtin.txt", "1\n4\n4\n"}},
       1,
       [] { return progress::creditPlayWithoutItems(4).coins() == 4; }},
      // The meaning quiz's bet: the stake added or taken, level and score as they were.
      {"stake won",
       {{"thongtin.txt", "4\n120\n40\n"}},
       {{"thongtin.txt", "4\n120\n50\n"}},
       1,
       [] { return progress::creditStakedPlay(10, true) == 10; }},
      {"stake lost",
       {{"thongtin.txt", "4\n120\n40\n"}},
       {{"thongtin.txt", "4\n120\n30\n"}},
       1,
       [] { return progress::creditStakedPlay(10, false) == -10; }},
      {"stake won at the top of the coin range",
       {{"thongtin.txt", "1\n0\n2147483640\n"}},
       {{"thongtin.txt", "1\n0\n2147483647\n"}},
       1,
       [] { return progress::creditStakedPlay(10, true) == 10; }},
      {"time bonus used",
       {{"muatimer.txt", "1\n1\n1\n"}, {"setvatpham.txt", "3\n10\n"}},
       {{"muatimer.txt", "1\n0\n1\n"}, {"setvatpham.txt", "3\n0\n"}},
       2,
       [] { return tinhdiem::ThoiGianThemDaChon() == 10; }},
  };
}

}  // namespace

TEST_F(AllOrNothing, WholeChangesWriteEveryFileAndLeaveNoJournal) {
  for (const auto& c : changes()) {
    SCOPED_TRACE(c.name);
    fs::remove_all(appFolder());
    putAll(c.before);
    EXPECT_TRUE(c.run());
    EXPECT_EQ(records(), c.after);
    EXPECT_FALSE(journalLeft());
  }
}

// A kill after each step of the change, then a fresh start: until the journal is gone the
// change is undone, after that it holds. Either way every file is whole.
TEST_F(AllOrNothing, KillAtEveryStepThenAFreshStartGivesAllOrNothing) {
  for (const auto& c : changes()) {
    for (int step = 1; step <= c.files + 2; ++step) {
      SCOPED_TRACE(std::string(c.name) + ", killed after step " + std::to_string(step));
      fs::remove_all(appFolder());
      putAll(c.before);
      EXPECT_EXIT(
          {
            storage::FileTransaction::setStepHook([step](int s) {
              if (s == step) ::_exit(0);
            });
            c.run();
            ::_exit(3);  // the hook never fired
          },
          ::testing::ExitedWithCode(0), "");
      EXPECT_EQ(journalLeft(), step <= c.files + 1);

      records::recoverCutOffChange();  // what the next start does
      EXPECT_FALSE(journalLeft());
      Files expected = step <= c.files + 1 ? c.before : c.after;
      EXPECT_EQ(records(), expected);
    }
  }
}

TEST_F(AllOrNothing, FailureAfterAnyStepUndoesWhatWasWritten) {
  for (const auto& c : changes()) {
    for (int step = 1; step <= c.files; ++step) {
      SCOPED_TRACE(std::string(c.name) + ", failing after step " + std::to_string(step));
      fs::remove_all(appFolder());
      putAll(c.before);
      storage::FileTransaction::setStepHook([step](int s) {
        if (s == step) throw std::runtime_error("no space left on device");
      });
      bool failed = false;
      try {
        failed = !c.run();  // a purchase reports the failure in its result
      } catch (const storage::TransactionError& e) {
        failed = true;  // the others throw
        EXPECT_TRUE(e.rolledBack());
      }
      storage::FileTransaction::setStepHook(nullptr);
      EXPECT_TRUE(failed);
      EXPECT_EQ(records(), c.before);
      EXPECT_FALSE(journalLeft());
    }
  }
}

TEST_F(AllOrNothing, CoinFileThatCannotBeWrittenRefusesThePurchase) {
  putAll({{"thongtin.txt", "0\n0\n10\n"}, {"muatimer.txt", "0\n0\n0\n"}});
  // Marked read-only: the rewrite is refused (for root too), after the item file was written.
  ::chmod(recordPath("thongtin.txt").c_str(), 0444);
  const auto result = progress::buy(progress::Good::Time10);
  EXPECT_EQ(result.outcome, progress::PurchaseResult::Outcome::NotSaved);
  EXPECT_NE(result.detail.find("thongtin.txt"), std::string::npos) << result.detail;
  EXPECT_EQ(get("muatimer.txt"), "0\n0\n0\n");
  EXPECT_EQ(get("thongtin.txt"), "0\n0\n10\n");
  EXPECT_FALSE(journalLeft());

  // The credit of a play likewise: the multiplier is not used up for nothing.
  put("muatien.txt", "1\n0\n0\n");
  put("setvatpham.txt", "2\n0\n");
  EXPECT_THROW(progress::creditPlay(4), storage::TransactionError);
  EXPECT_EQ(get("muatien.txt"), "1\n0\n0\n");
  EXPECT_EQ(get("setvatpham.txt"), "2\n0\n");
  // And the stake of a bet: the coins stay as they were.
  EXPECT_THROW(progress::creditStakedPlay(5, true), storage::TransactionError);
  EXPECT_EQ(get("thongtin.txt"), "0\n0\n10\n");
  ::chmod(recordPath("thongtin.txt").c_str(), 0644);
}

TEST_F(AllOrNothing, NotEnoughCoinsAndDamagedRecordsWriteNothing) {
  struct Case {
    const char* name;
    Files files;
    progress::PurchaseResult::Outcome outcome;
  };
  using O = progress::PurchaseResult::Outcome;
  const Case cases[] = {
      {"one coin short", {{"thongtin.txt", "0\n0\n3\n"}, {"muatien.txt", "0\n0\n0\n"}}, O::NotEnoughCoins},
      {"score damaged", {{"thongtin.txt", "0\n?\n30\n"}, {"muatien.txt", "0\n0\n0\n"}}, O::DamagedRecord},
      {"owned count damaged",
       {{"thongtin.txt", "0\n0\n30\n"}, {"muatien.txt", "0\nx\n0\n"}},
       O::DamagedRecord},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(appFolder());
    putAll(c.files);
    EXPECT_EQ(progress::buy(progress::Good::MoneyX2).outcome, c.outcome);
    EXPECT_EQ(records(), c.files);
  }
}

// When even putting the files back fails, the journal stays, and the next read puts them back
// before anyone trusts them.
TEST_F(AllOrNothing, UndoThatFailsIsFinishedBeforeTheNextRead) {
  putAll({{"thongtin.txt", "0\n0\n10\n"}, {"muatimer.txt", "0\n0\n0\n"}});
  storage::FileTransaction::setStepHook([this](int s) {
    if (s != 2) return;
    ::chmod(recordPath("muatimer.txt").c_str(), 0444);  // the undo of the item file is refused
    throw std::runtime_error("disk full");
  });
  EXPECT_EQ(progress::buy(progress::Good::Time5).outcome, progress::PurchaseResult::Outcome::NotSaved);
  storage::FileTransaction::setStepHook(nullptr);
  EXPECT_TRUE(journalLeft());
  EXPECT_TRUE(storage::FileTransaction::recoveryPending());

  ::chmod(recordPath("muatimer.txt").c_str(), 0644);
  EXPECT_EQ(muatimer::layra(ViTriThoiGian::_5s), 0);  // not the unpaid item
  EXPECT_FALSE(journalLeft());
  EXPECT_EQ(get("muatimer.txt"), "0\n0\n0\n");
  EXPECT_EQ(get("thongtin.txt"), "0\n0\n10\n");
}

TEST_F(AllOrNothing, DamagedJournalIsSetAsideAndLogged) {
  put("thongtin.txt", "1\n2\n3\n");
  put(storage::FileTransaction::kJournalName,
      "fernwick giaodich 1\nthongtin.txt 6\n9\n9\n9\nend 1 0000000000000000\n");
  EXPECT_FALSE(storage::FileTransaction::recover((appFolder() / "thongtin").string() + "/"));
  EXPECT_FALSE(journalLeft());
  EXPECT_EQ(get("thongtin.txt"), "1\n2\n3\n");
  bool setAside = false;
  for (const auto& [name, bytes] : records()) setAside |= name.rfind("giaodich.txt.hong-", 0) == 0;
  EXPECT_TRUE(setAside);
  EXPECT_TRUE(
      engine::platformLog().contains("A change journal that cannot be read back whole was set aside"));
}

TEST_F(AllOrNothing, OpenChangeIsSeenByItsOwnReadsAndDroppedWithoutCommit) {
  putRecord(1, 0, 5);
  {
    RecordTransaction change;
    ThongTin::writeFile("1", "0", "9");
    EXPECT_EQ(ThongTin::layra(ThongTinDau::TongTien), 9);  // read-after-write holds
    EXPECT_EQ(get("thongtin.txt"), "1\n0\n5\n");           // nothing on disk yet
  }
  EXPECT_EQ(get("thongtin.txt"), "1\n0\n5\n");
  {
    RecordTransaction change;
    tinhdiem::themdiem(500);  // nine level steps, all in memory
    change.commit();
  }
  EXPECT_EQ(get("thongtin.txt"), "10\n500\n5\n");
}
