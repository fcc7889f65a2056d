// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/kit.h"
#include "progress/screens/item_choice_panel.h"
#include "progress/setvatphamkhichoi.h"
#include "screen_helpers.h"

namespace {

// The refusal text keeps the accent of "u" as a combining mark.
const std::string kNotOwned = "Chú chưa mua vật phẩm này!";

// Time markers come first, then multipliers. markersShown() keeps this order and the tests compare
// whole vectors, so expected lists must follow it too.
const char* const kMarkers[] = {"thoigian5", "thoigian10", "thoigian15", "tienx2", "tienx3", "tienx4"};

// A start screen carrying the item-choice card, on a record written by the test.
struct ChoiceScreen {
  SceneHarness h;

  // The files are written before the panel is built, so that it starts from them. An empty
  // setvatpham writes no file at all, which is how a test gets a record without a pick. The step
  // at the end runs the first frame.
  void show(const std::string& muatimer, const std::string& muatien, const std::string& setvatpham = "") {
    h.writeAppFile("thongtin/muatimer.txt", muatimer);
    h.writeAppFile("thongtin/muatien.txt", muatien);
    if (!setvatpham.empty()) h.writeAppFile("thongtin/setvatpham.txt", setvatpham);
    auto& ui = kit::canvas(h.engine());
    buildItemChoicePanel(h.engine(), ui, {0, -300, 0});
    h.step();
  }
  // The markers shown, in the order of kMarkers.
  std::vector<std::string> markersShown() const {
    std::vector<std::string> out;
    for (const char* m : kMarkers)
      if (h.visible(m)) out.push_back(m);
    return out;
  }
  std::string lastClip() const {
    const auto clips = h.soundsPlayed();
    // back() on an empty list would be undefined, so silence is reported as an empty name.
    return clips.empty() ? "" : clips.back();
  }
};

// The screen is kept apart from the gtest fixture so that a plain TEST can build several of them,
// one per case.
class ItemChoiceTest : public ::testing::Test, protected ChoiceScreen {};

using Markers = std::vector<std::string>;

}  // namespace

TEST_F(ItemChoiceTest, WithNoPickFileNoMarkerShowsAndTheFileIsCreated) {
  show("0\n0\n0\n", "0\n0\n0\n");
  EXPECT_EQ(markersShown(), Markers{});
  // The created default, multiplier 1 and bonus 0, matches no marker.
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "1\n0\n");
  EXPECT_FALSE(h.visible("panelthongbao"));
}

TEST_F(ItemChoiceTest, MarkersFollowTheFileAtStartAndEveryFrame) {
  struct Case {
    const char* file;
    Markers markers;
  };
  const Case cases[] = {
      {"2\n5\n", {"thoigian5", "tienx2"}},
      {"3\n10\n", {"thoigian10", "tienx3"}},
      {"4\n15\n", {"thoigian15", "tienx4"}},
      {"1\n0\n", {}},
      {"5\n7\n", {}},
      {"-2\n-5\n", {}},
  };
  show("0\n0\n0\n", "0\n0\n0\n", "4\n10\n");
  EXPECT_EQ(markersShown(), (Markers{"thoigian10", "tienx4"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Written directly, without a click: the panel has to notice the change within one frame.
    h.writeAppFile("thongtin/setvatpham.txt", c.file);
    h.step();
    EXPECT_EQ(markersShown(), c.markers);
  }
  // A play that uses the pick up resets it: the next frame shows it.
  h.writeAppFile("thongtin/setvatpham.txt", "3\n15\n");
  h.step();
  // Resets the multiplier alone, so the 15 second marker stays while tienx3 disappears.
  setvatphamkhichoi::defaulttien();
  h.step();
  EXPECT_EQ(markersShown(), Markers{"thoigian15"});
}

TEST_F(ItemChoiceTest, PickingAnOwnedBonusWritesItAndARefusedOneChangesNothing) {
  // Only the 10 second bonus is owned, one piece. The x3 multiplier is already picked although
  // none is owned.
  show("0\n1\n0\n", "0\n0\n0\n", "3\n0\n");
  h.click("chontimer10");
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "3\n10\n");  // the multiplier is kept
  // The markers show the file: the x3 pick stays marked though none is owned any more.
  EXPECT_EQ(markersShown(), (Markers{"thoigian10", "tienx3"}));
  EXPECT_EQ(lastClip(), "sounds/click.wav");

  // Cleared so that the message looked for below can only come from the refused click.
  engine::platformLog().clear();
  const auto before = fwtest::recordFolder(h);
  h.click("chontimer15");
  EXPECT_EQ(fwtest::recordFolder(h), before);
  EXPECT_EQ(setvatphamkhichoi::thoigianset, 15);  // set even when refused
  EXPECT_TRUE(h.visible("thoigian10"));
  EXPECT_FALSE(h.visible("thoigian15"));
  EXPECT_TRUE(h.visible("panelthongbao"));
  EXPECT_EQ(h.label("textthongbao"), kNotOwned);
  EXPECT_EQ(lastClip(), "sounds/cannot.wav");
  EXPECT_TRUE(h.logged("mua di roi ha chon ma oi "));
  // The refused 15 stays in thoigianset, yet further frames must not move the marker, because it
  // follows the file.
  h.step(5);
  EXPECT_TRUE(h.visible("thoigian10"));
  h.click("tatthongbao");
  EXPECT_FALSE(h.visible("panelthongbao"));
}

TEST_F(ItemChoiceTest, AnotherPickOfTheSameKindReplacesTheFirstAndSpendsNothing) {
  show("0\n0\n0\n", "0\n1\n1\n", "1\n5\n");
  h.click("chontienx3");
  h.click("chontienx4");
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "4\n5\n");
  // x2 becomes owned while the panel is already open; the later pick of it succeeds, so the count
  // read when the panel was built is not what decides.
  h.writeAppFile("thongtin/muatien.txt", "1\n1\n1\n");
  h.click("chontienx3");
  h.click("chontienx2");
  h.step();
  EXPECT_EQ(h.readAppFile("thongtin/setvatpham.txt"), "2\n5\n");
  EXPECT_EQ(markersShown(), (Markers{"thoigian5", "tienx2"}));
  EXPECT_EQ(h.readAppFile("thongtin/muatien.txt"), "1\n1\n1\n");
}

// In each row only the picked item is missing and the other five counts are 9, so checking the
// wrong line or file would let the pick through. Counts of -1 and -3 are refused just like 0.
TEST(ItemChoice, EveryPickRefusedWhenNoneIsOwned) {
  struct Case {
    const char* pick;
    std::string muatimer;
    std::string muatien;
  };
  const Case cases[] = {
      {"chontimer5", "0\n9\n9\n", "9\n9\n9\n"},   {"chontimer10", "9\n0\n9\n", "9\n9\n9\n"},
      {"chontimer15", "9\n9\n-1\n", "9\n9\n9\n"}, {"chontienx2", "9\n9\n9\n", "0\n9\n9\n"},
      {"chontienx3", "9\n9\n9\n", "9\n-3\n9\n"},  {"chontienx4", "9\n9\n9\n", "9\n9\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    ChoiceScreen fresh;  // each case on a screen of its own
    fresh.show(c.muatimer, c.muatien, "1\n0\n");
    // Taken after show(), so that anything the panel writes while starting is not blamed on the
    // click.
    const auto before = fwtest::recordFolder(fresh.h);
    fresh.h.click(c.pick);
    fresh.h.step();
    EXPECT_EQ(fwtest::recordFolder(fresh.h), before);
    EXPECT_EQ(fresh.markersShown(), Markers{});
    EXPECT_TRUE(fresh.h.visible("panelthongbao"));
    EXPECT_EQ(fresh.lastClip(), "sounds/cannot.wav");
  }
}

TEST_F(ItemChoiceTest, DiagnosticLineNamesTheLastBonusAndMultiplierPressed) {
  show("1\n1\n1\n", "1\n1\n1\n");
  // These two values are shared rather than held by a screen, and a refused click changes them
  // too, so the test sets its own start. The 1 returns in the first line, "5tienx1", because no
  // multiplier has been pressed yet.
  setvatphamkhichoi::thoigianset = 0;
  setvatphamkhichoi::tienxset = 1;
  h.click("chontimer5");
  EXPECT_EQ(engine::platformLog().lines().back(), "5tienx1");
  h.click("chontienx3");
  EXPECT_EQ(engine::platformLog().lines().back(), "5tienx3");
  h.click("chontimer15");
  EXPECT_EQ(engine::platformLog().lines().back(), "15tienx3");
}

// Counts are shown as stored: -1 appears as "Có: -1" and is not raised to 0.
TEST_F(ItemChoiceTest, CardShowsOwnedCounts) {
  show("2\n0\n7\n", "-1\n3\n0\n");
  EXPECT_EQ(h.label("chontimer5Count"), "Có: 2");
  EXPECT_EQ(h.label("chontimer10Count"), "Có: 0");
  EXPECT_EQ(h.label("chontimer15Count"), "Có: 7");
  EXPECT_EQ(h.label("chontienx2Count"), "Có: -1");
  EXPECT_EQ(h.label("chontienx3Count"), "Có: 3");
  EXPECT_EQ(h.label("chontienx4Count"), "Có: 0");
  EXPECT_EQ(h.label("ItemChoicePanel/Caption"), "Chọn vật phẩm cho lượt chơi");
}
