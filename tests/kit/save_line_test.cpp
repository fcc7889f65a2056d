// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a change has been saved: at once on the desktop; in a browser page once a copy of the
// data folder that began after the change has ended. The line on the screens says which.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/save_state.h"
#include "kit/palette.h"
#include "kit/save_line.h"
#include "kit_engine.h"

namespace {

using engine::SaveState;

// One step of a case: a change written, or a copy that began after change `upTo` ended.
struct Step {
  enum { Change, Copy } what;
  std::uint64_t upTo = 0;
  bool ok = true;
};
Step change() { return {Step::Change}; }
Step copy(std::uint64_t upTo, bool ok = true) { return {Step::Copy, upTo, ok}; }

TEST(SaveLedger, AChangeIsSavedOnlyByACopyThatBeganAfterIt) {
  struct Case {
    const char* name;
    bool deferred;
    std::vector<Step> steps;
    std::vector<SaveState> states;  // of changes 0, 1, 2, ... afterwards
  };
  const Case cases[] = {
      {"nothing changed", true, {}, {SaveState::None}},
      {"desktop: saved as it is written",
       false,
       {change(), change()},
       {SaveState::None, SaveState::Saved, SaveState::Saved}},
      {"browser: saving until a copy", true, {change()}, {SaveState::None, SaveState::Saving}},
      {"browser: the copy ended", true, {change(), copy(1)}, {SaveState::None, SaveState::Saved}},
      {"a copy that began before the change saves only what came before it",
       true,
       {change(), change(), copy(1)},
       {SaveState::None, SaveState::Saved, SaveState::Saving}},
      {"a copy that failed", true, {change(), copy(1, false)}, {SaveState::None, SaveState::Failed}},
      {"a later copy saves what an earlier one failed to",
       true,
       {change(), copy(1, false), change(), copy(2)},
       {SaveState::None, SaveState::Saved, SaveState::Saved}},
      {"a failed copy leaves what an earlier one saved saved",
       true,
       {change(), copy(1), change(), copy(2, false)},
       {SaveState::None, SaveState::Saved, SaveState::Failed}},
      {"a copy never covers changes not yet made",
       true,
       {copy(5), change()},
       {SaveState::None, SaveState::Saving}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SaveLedger ledger;
    ledger.setDeferred(c.deferred);
    for (const Step& s : c.steps) {
      if (s.what == Step::Change)
        ledger.changed();
      else
        ledger.copied(s.upTo, s.ok);
    }
    for (std::size_t n = 0; n < c.states.size(); ++n)
      EXPECT_EQ(ledger.stateOf(n), c.states[n]) << "change " << n;
  }
}

class KitSaveLine : public ::testing::Test, protected KitEngine {
 protected:
  engine::SaveLedger& ledger = engine::saveLedger();

  void SetUp() override {
    ledger.reset();
    ledger.setDeferred(true);
  }
  void TearDown() override { ledger.reset(); }
  // What the line shows: "" while its pill is hidden.
  static std::string shown(engine::GameObject& line) {
    auto* band = line.child("Band");
    return band && band->activeSelf() ? band->getComponentInChildren<engine::Text>()->text : "";
  }
  static engine::Color colour(engine::GameObject& line) {
    return line.child("Band")->getComponentInChildren<engine::Text>()->color;
  }
};

TEST_F(KitSaveLine, SaysSavingThenSavedOrFailedForTheChangesOfItsScene) {
  ledger.changed();  // before the screen: not its change
  auto& ui = kit::canvas(e);
  auto& line = kit::saveLine(e, ui, {0, 0, 0});
  frames(2);
  EXPECT_EQ(shown(line), "");

  ledger.changed();
  frames(1);
  EXPECT_EQ(shown(line), "Đang lưu…");
  ledger.copied(ledger.last(), false);
  frames(1);
  EXPECT_EQ(shown(line), kit::kSaveFailed);
  EXPECT_EQ(colour(line), kit::palette::wrong);
  ledger.copied(ledger.last(), true);
  frames(1);
  EXPECT_EQ(shown(line), "Đã lưu");
  EXPECT_EQ(colour(line), kit::palette::right);
  // The pill fits its text, inside the line's width.
  const float pill = line.child("Band")->transform().size().x;
  EXPECT_GT(pill, 0);
  EXPECT_LT(pill, line.transform().size().x);
  // A later change is told of as well, until its own copy ends.
  ledger.changed();
  frames(1);
  EXPECT_EQ(shown(line), "Đang lưu…");
}

TEST_F(KitSaveLine, OnAPanelEachOpeningStartsAfresh) {
  auto& ui = kit::canvas(e);
  auto& panel = e.createObject("panel", &ui);
  auto& line = kit::saveLine(e, panel, {0, 0, 0}, 900, kit::SaveLineFrom::Shown);
  panel.setActive(false);
  frames(1);
  ledger.changed();  // made by the screen before the panel opened
  ledger.copied(ledger.last(), true);
  panel.setActive(true);
  frames(1);
  EXPECT_EQ(shown(line), "");
  ledger.changed();  // a purchase on the panel
  frames(1);
  EXPECT_EQ(shown(line), "Đang lưu…");
  ledger.copied(ledger.last(), true);
  frames(1);
  EXPECT_EQ(shown(line), "Đã lưu");
  panel.setActive(false);
  frames(3);
  panel.setActive(true);
  frames(1);
  EXPECT_EQ(shown(line), "");
}

}  // namespace
