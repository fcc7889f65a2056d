// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/audio_source.h"
#include "engine/headless/headless_backend.h"
#include "kit/kit.h"
#include "scene_harness.h"
#include "shell/panels.h"

// A play screen with the pause button and the exit panel, as the games carry them.
struct PanelsTest : ::testing::Test {
  // The harness owns the engine, and the engine owns the objects made in SetUp. The pointers below
  // only borrow their components and are good for as long as those objects live.
  SceneHarness h;
  PauseButton* pause = nullptr;
  PanelExit* exit = nullptr;
  engine::AudioSource* audio = nullptr;
  // Both panels start hidden, as the tests expect to see them appear. The music starts after the
  // first frame, so it is already playing when a test presses pause.
  void SetUp() override {
    auto& e = h.engine();
    auto& ui = kit::canvas(e);
    auto& pauseObj = e.createObject("PauseButton", &ui);
    audio = &pauseObj.addComponent<engine::AudioSource>();
    audio->clip = "sounds/music_loop.wav";
    pause = &pauseObj.addComponent<PauseButton>();
    auto& panel = e.createObject("pausePanel", &ui);
    panel.setActive(false);
    pause->pausePanel = &panel;
    auto& exitPanel = e.createObject("panelExit", &ui);
    exitPanel.setActive(false);
    exit = &e.createObject("Exit", &ui).addComponent<PanelExit>();
    exit->panelExit = &exitPanel;
    h.step();
    audio->play();
  }
};

// The button chooses by the current time scale: 1 pauses, 0 resumes, and anything else, such as
// 0.5, is left alone.
TEST_F(PanelsTest, PauseTwiceResumesWithAudioWhereItStopped) {
  pause->OnPauseButton();
  EXPECT_EQ(h.engine().timeScale(), 0.0f);
  EXPECT_TRUE(h.visible("pausePanel"));
  EXPECT_FALSE(audio->isPlaying());
  pause->OnPauseButton();
  EXPECT_EQ(h.engine().timeScale(), 1.0f);
  EXPECT_FALSE(h.visible("pausePanel"));
  EXPECT_TRUE(audio->isPlaying());
  const auto& ev = h.backend().recordedAudio().events();
  EXPECT_EQ(ev.back().kind, engine::SoundEvent::Kind::Resume);  // resumed, not restarted
  h.engine().setTimeScale(0.5f);
  pause->OnPauseButton();  // any other time scale: nothing
  EXPECT_EQ(h.engine().timeScale(), 0.5f);
}

// Three separate effects are kept apart here: Cancel() hides only the exit panel, ScaleTime() sets
// only the time scale, and the pause panel and the silent music stay as the pause left them.
TEST_F(PanelsTest, CancelKeepsThePauseScaleTimeOnlyResumesTime) {
  pause->OnPauseButton();
  exit->ActivePanelExit();
  EXPECT_TRUE(h.visible("panelExit"));
  exit->Cancel();
  EXPECT_FALSE(h.visible("panelExit"));
  EXPECT_EQ(h.engine().timeScale(), 0.0f);
  exit->ScaleTime();
  EXPECT_EQ(h.engine().timeScale(), 1.0f);
  EXPECT_TRUE(h.visible("pausePanel"));
  EXPECT_FALSE(audio->isPlaying());
}

TEST_F(PanelsTest, StartMainFromAPausedPlayKeepsTheTimeScaleAndHomeResetsIt) {
  pause->OnPauseButton();
  exit->StartMain();
  // The scene change needs a frame to take effect, and it does so even while the time scale is 0.
  h.step();
  EXPECT_EQ(h.currentScene(), "StartMain");
  EXPECT_EQ(h.engine().timeScale(), 0.0f);
  PanelExit fresh;
  (void)fresh;
  // The function is static and takes the engine as its argument, so it does not depend on the exit
  // panel of the scene that was just left.
  PanelExit::EndVHTT(h.engine());  // works without a scene object
  EXPECT_EQ(h.engine().timeScale(), 1.0f);
}

TEST(QuitConfirm, BackKeyShowsThePanelEveryFrameItIsHeldAndButtonsDoOnlyTheirOwnWork) {
  SceneHarness h;
  h.load("Info");
  h.step();
  EXPECT_FALSE(h.visible("modalPanel"));
  h.key("escape");
  h.step();
  EXPECT_TRUE(h.visible("modalPanel"));
  h.click("KhongBnt");
  EXPECT_FALSE(h.visible("modalPanel"));
  h.step();
  EXPECT_FALSE(h.visible("modalPanel"));  // only while the key is held
  // The first answer closed the panel, so the key is sent again to bring it back for the other
  // button.
  h.key("escape");
  h.step();
  h.click("CoBnt");
  EXPECT_TRUE(h.engine().quitRequested());
  EXPECT_TRUE(h.logged("thoat"));
}

// Cancelling first and opening the panel again shows that Cancel leaves the way to quit usable.
TEST(ExitPanel, HomeScreenExitPanelQuits) {
  SceneHarness h;
  h.load("Info");
  h.step();
  h.click("ActivePanelExit");
  EXPECT_TRUE(h.visible("panelExit"));
  h.click("panelExit/Card/Cancel");
  EXPECT_FALSE(h.visible("panelExit"));
  h.click("ActivePanelExit");
  h.click("panelExit/Card/Exit");
  EXPECT_TRUE(h.engine().quitRequested());
}
