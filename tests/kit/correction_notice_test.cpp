// SPDX-License-Identifier: GPL-3.0-or-later
// The correction notice: the right word and meaning for a while of real time, also while the play
// is paused, one notice however many corrections; the red flash over a wrong pick goes by itself.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "kit/correction_notice.h"
#include "kit_engine.h"

namespace {

class KitCorrection : public ::testing::Test, protected KitEngine {};

}  // namespace

TEST_F(KitCorrection, ShowsTheWordAndMeaningForAWhileOfRealTime) {
  EXPECT_EQ(kit::correctionNotice(e), nullptr);  // no canvas, no notice
  kit::canvas(e);
  auto* notice = kit::correctionNotice(e);
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->gameObject().activeSelf());

  notice->show("river", "dòng sông");
  EXPECT_TRUE(notice->gameObject().activeSelf());
  EXPECT_EQ(notice->tu->text, "river");
  EXPECT_EQ(notice->nghia->text, "dòng sông");
  e.setTimeScale(0);  // a pause does not hold it up
  frames(static_cast<int>(kit::CorrectionNotice::kSeconds * 60) - 5);
  EXPECT_TRUE(notice->gameObject().activeSelf());
  EXPECT_EQ(kit::correctionNotice(e), notice);  // one notice, found again
  frames(10);
  EXPECT_FALSE(notice->gameObject().activeSelf());
  EXPECT_EQ(kit::correctionNotice(e), notice);  // hidden, still the same one
}

TEST_F(KitCorrection, AWrongPickFlashesAndTheFlashGoesByItself) {
  auto& ui = kit::canvas(e);
  auto& pick = kit::button(e, &ui, {.name = "pick", .text = "cat"});
  kit::flashWrong(e, pick.gameObject());
  ASSERT_NE(pick.gameObject().child("saido"), nullptr);
  frames(60);
  EXPECT_EQ(pick.gameObject().child("saido"), nullptr);
  EXPECT_EQ(pick.gameObject().getComponent<engine::Image>()->color, engine::colors::white);
}
