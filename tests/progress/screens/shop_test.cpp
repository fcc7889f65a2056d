// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include "progress/screens/mua_do2.h"
#include "screen_helpers.h"

using fwtest::lines;
using fwtest::recordFolder;
using fwtest::shown;

namespace {

// The home screen with the shop open, on a record written by the test.
class ShopTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no scene, file or sound carries over from
  // one to the next.
  SceneHarness h;

  // Leaves the shop open after its first frame. An empty text for either item file means that the
  // file is not written at all. The records come before the load, because the screens read them
  // when they start.
  void openShop(const std::string& thongtin, const std::string& muatimer = "",
                const std::string& muatien = "") {
    h.writeAppFile("thongtin/thongtin.txt", thongtin);
    if (!muatimer.empty()) h.writeAppFile("thongtin/muatimer.txt", muatimer);
    if (!muatien.empty()) h.writeAppFile("thongtin/muatien.txt", muatien);
    ASSERT_TRUE(h.load("Info"));
    h.step();
    h.click("ActiveShop");
    h.step();
  }
  bool played(const std::string& clip) const {
    const auto clips = h.soundsPlayed();
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }
};

}  // namespace

TEST(Shop, StartShowsRecordOwnedCountsAndPricesOfTheLevel) {
  struct Case {
    int level;
    const char* time5;
    const char* time10;
    const char* time15;
    const char* x2;
    const char* x3;
    const char* x4;
  };
  // Prices grow in bands of five levels. Levels 0 to 4 pay 2, 3 and 4 coins for time and 4, 6 and
  // 8 for multipliers, and level 5 doubles them. The rows 4 and 5 stand on both sides of that
  // step.
  const Case cases[] = {
      {0, "2 xu", "3 xu", "4 xu", "4 xu", "6 xu", "8 xu"},
      {4, "2 xu", "3 xu", "4 xu", "4 xu", "6 xu", "8 xu"},
      {5, "4 xu", "6 xu", "8 xu", "8 xu", "12 xu", "16 xu"},
      {9, "4 xu", "6 xu", "8 xu", "8 xu", "12 xu", "16 xu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SceneHarness fresh;
    fresh.writeAppFile("thongtin/thongtin.txt", lines({c.level, 321, -4}));
    // Six different counts over the two files, so a label wired to the wrong line or the wrong
    // file shows a wrong number.
    fresh.writeAppFile("thongtin/muatimer.txt", "1\n2\n3\n");
    fresh.writeAppFile("thongtin/muatien.txt", "4\n5\n6\n");
    ASSERT_TRUE(fresh.load("Info"));
    fresh.step();
    fresh.click("ActiveShop");
    fresh.step();
    EXPECT_EQ(fresh.label("tientime5"), c.time5);
    EXPECT_EQ(fresh.label("tientime10"), c.time10);
    EXPECT_EQ(fresh.label("tientime15"), c.time15);
    EXPECT_EQ(fresh.label("tienMoney2"), c.x2);
    EXPECT_EQ(fresh.label("tienMoney3"), c.x3);
    EXPECT_EQ(fresh.label("tienMoney4"), c.x4);
    // The buy button shows its price.
    EXPECT_EQ(fresh.label("muaxthoigian5"), c.time5);
    EXPECT_EQ(fresh.label("tongcap"), std::to_string(c.level));
    EXPECT_EQ(fresh.label("tongdiem"), "321");
    // Negative coins are shown as stored, not raised to 0.
    EXPECT_EQ(fresh.label("tongtien1"), "-4");
    EXPECT_EQ(fresh.label("hientime5"), "1");
    EXPECT_EQ(fresh.label("hientime10"), "2");
    EXPECT_EQ(fresh.label("hientime15"), "3");
    EXPECT_EQ(fresh.label("hienMoney2"), "4");
    EXPECT_EQ(fresh.label("hienMoney3"), "5");
    EXPECT_EQ(fresh.label("hienMoney4"), "6");
    EXPECT_FALSE(fresh.visible("panelthongbao"));
  }
}

TEST(Shop, PurchasesAcceptedOrRefusedByTheCoins) {
  // One press on a buy button with its expected outcome. The price is compared for accepted rows;
  // in refused rows it tells what the coins fell short of.
  struct Case {
    const char* name;
    const char* buy;
    int level;
    int coins;
    bool accepted;
    int price;
    std::string timerAfter;  // muatimer.txt, from 1 2 3
    std::string moneyAfter;  // muatien.txt, from 0 0 0
  };
  // Coins equal to the price are enough: 2 coins at level 0 buy +5 s, leave 0 and raise the first
  // count from 1 to 2. One coin less is refused. At level 7, x3 costs 12, so 11 coins fail.
  const Case cases[] = {
      {"exactly the price", "muaxthoigian5", 0, 2, true, 2, "2\n2\n3\n", "0\n0\n0\n"},
      {"one below", "muaxthoigian5", 0, 1, false, 2, "1\n2\n3\n", "0\n0\n0\n"},
      {"+10 s at level 4", "muaxthoigian10", 4, 10, true, 3, "1\n3\n3\n", "0\n0\n0\n"},
      {"+15 s at level 5", "muaxthoigian15", 5, 8, true, 8, "1\n2\n4\n", "0\n0\n0\n"},
      {"x2", "muaxtienx2", 1, 4, true, 4, "1\n2\n3\n", "1\n0\n0\n"},
      {"x3 one below at level 7", "muaxtienx3", 7, 11, false, 12, "1\n2\n3\n", "0\n0\n0\n"},
      {"x4 from none at level 9", "muaxtienx4", 9, 16, true, 16, "1\n2\n3\n", "0\n0\n1\n"},
      {"negative coins", "muaxthoigian5", 0, -4, false, 2, "1\n2\n3\n", "0\n0\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness fresh;
    fresh.writeAppFile("thongtin/thongtin.txt", lines({c.level, 50, c.coins}));
    fresh.writeAppFile("thongtin/muatimer.txt", "1\n2\n3\n");
    fresh.writeAppFile("thongtin/muatien.txt", "0\n0\n0\n");
    ASSERT_TRUE(fresh.load("Info"));
    fresh.step();
    fresh.click("ActiveShop");
    fresh.step();
    // Taken after the shop has opened and just before the press, so any difference found later
    // comes from the purchase.
    const auto before = recordFolder(fresh);
    engine::platformLog().clear();

    fresh.click(c.buy);
    const auto clips = fresh.soundsPlayed();
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(clips.empty());
    const auto pops = shown(fresh, "trutien");
    if (c.accepted) {
      EXPECT_EQ(clips.back(), "sounds/coin.wav");
      // Payment changes the coins line alone; the level and the score of 50 must come through the
      // rewrite.
      EXPECT_EQ(fresh.readAppFile("thongtin/thongtin.txt"), lines({c.level, 50, c.coins - c.price}));
      ASSERT_EQ(pops.size(), 1u);
      EXPECT_EQ(fwtest::text3d(*pops[0]), " - " + std::to_string(c.price) + " xu");
      EXPECT_EQ(fresh.label("tongtien1"), std::to_string(c.coins - c.price));
      EXPECT_FALSE(fresh.visible("panelthongbao"));
    } else {
      EXPECT_EQ(clips.back(), "sounds/cannot.wav");
      // Compares the names and bytes of the whole record folder, so even a rewrite with different
      // white space or a stray file would show.
      EXPECT_EQ(recordFolder(fresh), before);
      EXPECT_TRUE(pops.empty());
      EXPECT_TRUE(fresh.visible("panelthongbao"));
      EXPECT_EQ(fresh.label("textthongbao"), "Không đủ xu để mua nhé!");
      EXPECT_TRUE(fresh.logged("eo du tien"));
      EXPECT_EQ(fresh.label("tongtien1"), std::to_string(c.coins));
    }
    EXPECT_EQ(fresh.readAppFile("thongtin/muatimer.txt"), c.timerAfter);
    EXPECT_EQ(fresh.readAppFile("thongtin/muatien.txt"), c.moneyAfter);
    // The owned counts on screen follow the files.
    const auto counts = [&](const char* a, const char* b, const char* c3) {
      return fresh.label(a) + "\n" + fresh.label(b) + "\n" + fresh.label(c3) + "\n";
    };
    EXPECT_EQ(counts("hientime5", "hientime10", "hientime15"), c.timerAfter);
    EXPECT_EQ(counts("hienMoney2", "hienMoney3", "hienMoney4"), c.moneyAfter);
    // A purchase is told saved; a refused one saves nothing and says nothing of it.
    fresh.step();
    EXPECT_EQ(fresh.saveLine(), c.accepted ? "Đã lưu" : "");
  }
}

TEST_F(ShopTest, EachPurchaseMakesOnePopUpThatRisesFadesAndGoesAfterTwoSeconds) {
  openShop(lines({2, 0, 10}));
  h.click("muaxthoigian5");
  // Half a second between the two purchases at 60 frames a second, so the two copies have
  // different ages.
  h.step(30);
  h.click("muaxthoigian10");
  auto pops = shown(h, "trutien");
  // Both copies live side by side: a second purchase neither replaces nor restarts the first
  // pop-up.
  ASSERT_EQ(pops.size(), 2u);
  EXPECT_EQ(fwtest::text3d(*pops[0]), " - 2 xu");
  EXPECT_EQ(fwtest::text3d(*pops[1]), " - 3 xu");
  // 10 - 2 - 3 = 5: both prices of level 2 are taken.
  EXPECT_EQ(h.label("tongtien1"), "5");
  // Copies start where the template waits, hidden, for the next one.
  auto* tpl = h.findAny("trutien");
  ASSERT_NE(tpl, nullptr);
  EXPECT_FALSE(tpl->activeSelf());
  EXPECT_EQ(pops[1]->parent(), tpl->parent());
  EXPECT_EQ(pops[1]->transform().localPosition().y, tpl->transform().localPosition().y);

  h.step(30);  // the first copy has lived 1 s: one world unit up, half faded
  // The height is measured against the template, where the copy began. This must come before the
  // next steps, after which the first copy is gone and its pointer is no longer usable.
  EXPECT_NEAR(pops[0]->transform().position().y - tpl->transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(pops[0]->getComponent<engine::Text3D>()->color.a, 0.5f, 0.05f);
  // The first copy is now 30 + 30 + 62 = 122 frames old, past its two seconds of 120, while the
  // second is at 92.
  h.step(62);
  EXPECT_EQ(shown(h, "trutien").size(), 1u);
  // The second copy reaches 122 frames as well and goes in its turn.
  h.step(30);
  EXPECT_TRUE(shown(h, "trutien").empty());
  // Each accepted purchase played the coin clip once.
  const auto clips = h.soundsPlayed();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/coin.wav"), 2);
}

TEST_F(ShopTest, RefusalMessageStaysUntilClosedAndLevelScoreAndPricesAreNotRefreshed) {
  // Three coins are one short of the 4 that x2 costs at level 3, which brings up the message.
  openShop(lines({3, 40, 3}));
  h.click("muaxtienx2");
  // Two seconds, the whole life of a pop-up, must not close the message.
  h.step(120);
  EXPECT_TRUE(h.visible("panelthongbao"));
  h.click("tatthongbao");
  EXPECT_FALSE(h.visible("panelthongbao"));

  // A change made elsewhere shows only in what a purchase refreshes.
  h.writeAppFile("thongtin/thongtin.txt", lines({7, 99, 30}));
  h.click("muaxthoigian5");
  // The purchase reads level and coins from the file at the moment of the press: 30 - 4 = 26. The
  // score of 99 written meanwhile is kept too.
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), lines({7, 99, 26}));  // the price of level 7
  EXPECT_EQ(h.label("tongtien1"), "26");
  EXPECT_EQ(h.label("tongcap"), "3");
  EXPECT_EQ(h.label("tongdiem"), "40");
  // The label keeps the price read when the shop opened, at level 3, while the pop-up shows the 4
  // coins really taken.
  EXPECT_EQ(h.label("tientime5"), "2 xu");
  // at() throws on an empty list, so a missing pop-up fails the test instead of reading out of
  // range.
  EXPECT_EQ(fwtest::text3d(*shown(h, "trutien").at(0)), " - 4 xu");
}

TEST_F(ShopTest, ClosingTheShopBringsTheHomeCoinBadgeUpToDate) {
  openShop(lines({1, 0, 5}));
  EXPECT_EQ(h.label("textien"), "5");
  h.click("muaxthoigian5");
  h.click("OffShop");
  EXPECT_FALSE(h.visible("shop"));
  // 5 - 2 = 3. The home badge is a different label from the shop's own total and has to catch up
  // by the time the shop is closed.
  EXPECT_EQ(h.label("textien"), "3");
}

TEST(Shop, DamagedRecordStopsTheShopAndEveryPurchaseButTheHomeScreenWorks) {
  struct Case {
    const char* name;
    std::string thongtin;
    const char* buy;
    // Sound multiplier counts by default, so a row names them only when they are the damaged part.
    std::string muatien = "0\n0\n0\n";
  };
  // Where the coins can be read they are 50, far above the prices at these levels, so no refusal
  // there comes from a lack of money. The rows damage each line of thongtin.txt in turn, then an
  // item file.
  const Case cases[] = {
      {"coins not a number", "1\n0\nabc\n", "muaxthoigian5"},
      {"level not a number", "x\n0\n50\n", "muaxtienx2"},
      // Payment needs the score line too: the item must not be counted before it fails.
      {"score not a number", "1\n?\n50\n", "muaxthoigian15"},
      {"score line missing", "1\n", "muaxtienx4"},
      {"owned multipliers damaged", "1\n0\n50\n", "muaxtienx3", "0\nzz\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness fresh;
    fresh.writeAppFile("thongtin/thongtin.txt", c.thongtin);
    fresh.writeAppFile("thongtin/muatimer.txt", "0\n0\n0\n");
    fresh.writeAppFile("thongtin/muatien.txt", c.muatien);
    ASSERT_TRUE(fresh.load("Info"));
    fresh.step();
    fresh.click("ActiveShop");
    fresh.step();
    // Opening the shop on such a record already fails in its start, yet the buttons still answer
    // and have to refuse by themselves.
    EXPECT_TRUE(fresh.logged("Error in muaDo2.start"));

    const auto before = recordFolder(fresh);
    engine::platformLog().clear();
    fresh.click(c.buy);
    EXPECT_TRUE(fresh.logged("Purchase refused, a record file is damaged"));
    // Nothing may be half done: neither an item added nor coins taken, and the damaged text is
    // left for the player to mend.
    EXPECT_EQ(recordFolder(fresh), before);
    EXPECT_TRUE(shown(fresh, "trutien").empty());
    // The player is told, and where to mend it.
    EXPECT_TRUE(fresh.visible("panelthongbao"));
    EXPECT_EQ(fresh.label("textthongbao"), muaDo2::kDamagedText);
    EXPECT_EQ(fresh.soundsPlayed().back(), "sounds/cannot.wav");

    // The home screen goes on: the shop closes and the menu opens.
    fresh.click("OffShop");
    EXPECT_FALSE(fresh.visible("shop"));
    fresh.click("MenuGame");
    EXPECT_TRUE(fresh.stepUntilScene("Menu"));
  }
}

TEST_F(ShopTest, CoinFileThatCannotBeWrittenShowsTheRefusalAndGivesNothing) {
  openShop(lines({1, 0, 10}), "0\n0\n0\n", "0\n0\n0\n");
  // The path is kept for both permission changes, since the file must become writable again for
  // the second press.
  const std::string coinFile = h.appFolder() + "thongtin/thongtin.txt";
  ::chmod(coinFile.c_str(), 0444);  // the player (or a full card) keeps it from being written
  // Read-only still allows reading, so the snapshot and the price check work and only the payment
  // can fail.
  const auto before = recordFolder(h);
  h.click("muaxtienx2");
  ::chmod(coinFile.c_str(), 0644);

  EXPECT_EQ(recordFolder(h), before);  // the item was written, then undone
  EXPECT_TRUE(h.visible("panelthongbao"));
  EXPECT_EQ(h.label("textthongbao"), muaDo2::kNotSavedText);
  EXPECT_EQ(h.soundsPlayed().back(), "sounds/cannot.wav");
  EXPECT_TRUE(shown(h, "trutien").empty());
  // The labels must show what the files hold after the undo, not the item that was briefly
  // written.
  EXPECT_EQ(h.label("hienMoney2"), "0");
  EXPECT_EQ(h.label("tongtien1"), "10");
  EXPECT_TRUE(h.logged("Purchase not saved"));

  // Once the file can be written again, the same press buys.
  h.click("tatthongbao");
  h.click("muaxtienx2");
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "1\n0\n0\n");
  // x2 costs 4 at level 1, so 10 becomes 6. The failed press has charged nothing.
  EXPECT_EQ(h.readAppFile("thongtin/thongtin.txt"), lines({1, 0, 6}));
}
