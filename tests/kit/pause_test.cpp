// SPDX-License-Identifier: GPL-3.0-or-later
// The one pause toggle of the plays, and the pause panel they share.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "kit/pause.h"
#include "kit_engine.h"

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own engine, and a
// time scale changed in one test cannot reach the next.
class KitPause : public ::testing::Test, protected KitEngine {};

}  // namespace

TEST_F(KitPause, TogglesTimePanelAndMusicAndLeavesOtherTimeScalesAlone) {
  auto& ui = kit::canvas(e);
  // The music plays before the first toggle, so finding it silent afterwards shows that the pause
  // stopped it.
  auto& music = e.createObject("Music").addComponent<engine::AudioSource>();
  music.clip = "sounds/music_loop.wav";
  music.play();
  const kit::PausePanel panel = kit::pausePanel(e, ui, {});
  ASSERT_NE(panel.panel, nullptr);
  EXPECT_FALSE(panel.panel->activeSelf());

  EXPECT_EQ(kit::togglePause(e, panel.panel, &music), kit::PauseChange::Paused);
  EXPECT_EQ(e.timeScale(), 0);
  EXPECT_TRUE(panel.panel->activeSelf());
  EXPECT_FALSE(music.isPlaying());

  EXPECT_EQ(kit::togglePause(e, panel.panel, &music), kit::PauseChange::Resumed);
  EXPECT_EQ(e.timeScale(), 1);
  EXPECT_FALSE(panel.panel->activeSelf());
  EXPECT_TRUE(music.isPlaying());

  // Half speed is neither running at 1 nor stopped at 0, so the toggle answers None and leaves
  // both the scale and the panel as they were. It is also called without music here.
  e.setTimeScale(0.5f);
  EXPECT_EQ(kit::togglePause(e, panel.panel, nullptr), kit::PauseChange::None);
  EXPECT_EQ(e.timeScale(), 0.5f);
  EXPECT_FALSE(panel.panel->activeSelf());
}

TEST_F(KitPause, PanelHoldsItsChoicesInOneColumnInsideTheCard) {
  auto& ui = kit::canvas(e);
  const kit::PausePanel panel = kit::pausePanel(
      e, ui,
      {.message = "Đồng hồ đã dừng.",
       .choices = {{.name = "Menu", .text = "Về menu", .sprite = "images/button_blue.svg"},
                   {.name = "Home", .text = "Trang chủ", .sprite = "images/button_orange.svg"}}});
  ASSERT_EQ(panel.choices.size(), 2u);
  engine::GameObject& card = kit::cardOf(*panel.panel);
  // Positions in the card are measured from its centre with y upwards, so its edges lie at plus
  // and minus half its height.
  const float cardTop = card.transform().size().y / 2, cardBottom = -cardTop;
  float previousBottom = cardTop;
  for (engine::Button* b : {panel.resume, panel.choices[0], panel.choices[1]}) {
    const auto& t = b->gameObject().transform();
    EXPECT_EQ(b->gameObject().parent(), &card);
    EXPECT_EQ(t.localPosition().x, 0);
    EXPECT_EQ(t.size().x, panel.resume->gameObject().transform().size().x);
    // Each button's top must lie below the bottom of the one before; the first is held against the
    // card's top edge.
    EXPECT_LT(t.localPosition().y + t.size().y / 2, previousBottom) << b->gameObject().name();
    previousBottom = t.localPosition().y - t.size().y / 2;
  }
  EXPECT_GT(previousBottom, cardBottom);
  EXPECT_EQ(panel.resume->gameObject().name(), "OnPauseButton");
}
