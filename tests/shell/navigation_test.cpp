// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui.h"
#include "scene_harness.h"
#include "shell/loading.h"
#include "shell/navigation.h"

namespace {
// The name must belong to an object that find() returns in the loaded scene, because the result is
// dereferenced without a check.
engine::Vec3 scaleOf(SceneHarness& h, const char* name) { return h.find(name)->transform().localScale(); }
}  // namespace

// The expected frames fit a count that grows by 1 plus the frame time. At 60 frames a second 98
// frames give 99.63 and 99 frames give 100.65, so 100% first shows on frame 99. At 30 frames a
// second 96 frames give 99.2 and 97 give 100.23.
TEST(LoadingBar, CountsAsTheWorkedExampleAt60And30FramesPerSecond) {
  struct Case {
    double fps;
    int hundredFrame;
  };
  for (Case c : {Case{60, 99}, Case{30, 97}}) {
    SceneHarness h(1, c.fps);
    ASSERT_TRUE(h.load("Menu"));
    // Switching the panel on directly leaves the menu buttons out of it, so the first step after
    // this is frame 1 of the count.
    h.findAny("ProgressBar")->setActive(true);
    std::vector<std::string> seen;
    // seen[k] holds the text after frame k + 1. The loop goes past the frame that shows 100%
    // because the checks below also need the one after it, seen[hundredFrame], where the text has
    // become DONE!.
    for (int f = 1; f <= c.hundredFrame + 2; ++f) {
      h.step();
      seen.push_back(h.label("TextIndicator"));
    }
    SCOPED_TRACE(c.fps);
    EXPECT_EQ(seen[0], "1%");
    EXPECT_EQ(seen[c.hundredFrame - 2], "99%");
    EXPECT_EQ(seen[c.hundredFrame - 1], "100%");
    EXPECT_EQ(seen[c.hundredFrame], "DONE!");
    EXPECT_FALSE(h.visible("TextLoading"));
    // The fill is the count over 100, not clamped.
    EXPECT_GT(h.find("LoadingBar")->getComponent<engine::Image>()->fillAmount, 1.0f);
  }
}

// With the time scale at 0 the frame time adds nothing, so ten frames make exactly 10%: one point
// a frame.
TEST(LoadingBar, AtTimeScaleZeroAdvancesBySpeedAlone) {
  SceneHarness h;
  h.load("Menu");
  h.engine().setTimeScale(0);
  h.findAny("ProgressBar")->setActive(true);
  h.step(10);
  EXPECT_EQ(h.label("TextIndicator"), "10%");
}

TEST(MenuButtons, PressFeedbackClickAndLoadingPanel) {
  SceneHarness h;
  h.load("Menu");
  h.step();
  h.press("BtnBai");
  h.release("BtnBai");
  EXPECT_EQ(scaleOf(h, "BtnBai"), (engine::Vec3{1, 1, 0}));  // springs back
  EXPECT_TRUE(h.stepUntilScene("start_spdd", 5));
  // BtnBai has already left the menu, so the scene is loaded again before the second button is
  // tried.
  h.load("Menu");
  h.step();

  auto clicks = [&] {
    const auto played = h.soundsPlayed();
    return std::count(played.begin(), played.end(), "sounds/click.wav");
  };
  // Clicks are compared as a difference, so a sound made by the first button cannot satisfy the
  // check meant for BtnHoa.
  const auto clicksBefore = clicks();
  h.press("BtnHoa");
  EXPECT_EQ(scaleOf(h, "BtnHoa"), (engine::Vec3{0.7f, 0.7f, 0}));
  h.release("BtnHoa");
  EXPECT_EQ(scaleOf(h, "BtnHoa"), (engine::Vec3{0.7f, 0.7f, 0}));  // stays small
  EXPECT_TRUE(h.visible("ProgressBar"));
  h.step();
  EXPECT_EQ(clicks(), clicksBefore + 1);
  EXPECT_TRUE(h.stepUntilScene("vhtt", 5));
}

// Calls startLoading() directly, since it takes the scene name as an argument and can be given one
// that is not registered. The message and the hidden panel are checked before any frame runs, so
// the refusal has to happen inside the call.
TEST(LoadingRoutine, ASceneTheGameDoesNotHaveLeavesTheScreenAsItWas) {
  SceneHarness h;
  h.load("Menu");
  h.step();
  auto* button = h.find("BtnHoa");
  ASSERT_NE(button, nullptr);
  engine::Ref<engine::GameObject> panel(h.findAny("ProgressBar"));
  startLoading(*button->getComponent<BtnHoa>(), panel, "NoSuchScene");
  EXPECT_TRUE(h.logged("Scene \"NoSuchScene\" is not in this game yet"));
  EXPECT_FALSE(h.visible("ProgressBar"));
  // Further frames would reveal a scene change that was only delayed.
  h.step(5);
  EXPECT_EQ(h.currentScene(), "Menu");
}

TEST(MenuButtons, HomeOpensInfoThroughTheLoadingPanelEvenAfterSlidingOff) {
  SceneHarness h;
  h.load("Menu");
  h.step();
  auto* btn = h.find("BtnHome");
  // The point is taken once, before the press, so that the release offset is measured from the
  // same place. Raw pointer events are used because the down and up positions must differ.
  const auto p = h.engine().screenPoint(*btn);
  h.engine().pointerDown(p.x, p.y);
  h.engine().pointerUp(p.x + 200, p.y + 300);  // released away from the button
  EXPECT_TRUE(h.visible("ProgressBar"));
  EXPECT_TRUE(h.stepUntilScene("Info", 5));
}

TEST(MenuButtons, StarOpensTheCheckScreenAtOnceAndManagerButtonsLoadDirectly) {
  SceneHarness h;
  h.load("Menu");
  h.step();
  h.click("BtnSao");
  // Checked before the next step: the scene changes during a frame, and a loading panel would
  // already be visible here.
  EXPECT_FALSE(h.visible("ProgressBar"));  // at once, no loading panel
  h.step();
  EXPECT_EQ(h.currentScene(), "KTSB");

  // The first harness has left the menu, so the manager button gets one of its own.
  SceneHarness k;
  k.load("Menu");
  k.step();
  k.click("ButtonKTSB");
  k.step();
  EXPECT_EQ(k.currentScene(), "aa");
}

// At 50 frames a second two seconds are 100 frames. Both halves allow one frame more: 1 + 100
// after the start, and 101 after the release.
TEST(MenuButtons, SpeechBubbleShowsForTwoSecondsAtStartAndOnRelease) {
  SceneHarness h(1, 50);
  h.load("Menu");
  h.step();
  EXPECT_TRUE(h.visible("btnKhungNoi"));
  h.step(100);
  EXPECT_FALSE(h.visible("btnKhungNoi"));
  h.click("BtnDau");
  EXPECT_TRUE(h.visible("btnKhungNoi"));
  h.step(101);
  EXPECT_FALSE(h.visible("btnKhungNoi"));
}

TEST(MenuButtons, DecorationsAnimateInPlace) {
  SceneHarness h;
  h.load("Menu");
  h.step();
  h.click("BtnBinhBong");
  h.click("BtnDauInfo");
  // A few frames put both animations under way, so the angle and the scale are read while they
  // differ from their rest values.
  h.step(6);
  EXPECT_EQ(h.currentScene(), "Menu");
  EXPECT_NE(h.find("BtnBinhBong")->transform().localEulerAngles().z, 0.0f);
  EXPECT_GT(h.find("BtnDauInfo")->transform().localScale().x, 1.0f);
  const auto sounds = h.soundsPlayed();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sounds/pop.wav"), sounds.end());
}

TEST(HomeScreen, ShopOpensAndClosesAndButtonsOpenTheirScenes) {
  SceneHarness h;
  h.load("Info");
  h.step();
  EXPECT_FALSE(h.visible("shop"));
  h.click("ActiveShop");
  EXPECT_TRUE(h.visible("shop"));
  h.click("OffShop");
  EXPECT_FALSE(h.visible("shop"));

  struct Case {
    const char* control;
    const char* scene;
  };
  for (Case c :
       {Case{"MenuGame", "Menu"}, Case{"LoadSceneGuide", "Guide"}, Case{"LoadSceneStartMain", "StartMain"}}) {
    // Each control leaves the Info scene, so each case starts in a fresh harness.
    SceneHarness k;
    k.load("Info");
    k.step();
    k.click(c.control);
    EXPECT_TRUE(k.visible("ProgressBar")) << c.control;
    EXPECT_TRUE(k.stepUntilScene(c.scene, 5)) << c.control;
  }
}

TEST(Guide, PagesTurnWithinBounds) {
  SceneHarness h;
  h.load("Guide");
  h.step();
  EXPECT_EQ(h.label("pageNumber"), "1/7");
  h.click("Previous");
  EXPECT_EQ(h.label("pageNumber"), "1/7");
  // Six presses reach page 7 from page 1; the other four must change nothing. The single Previous
  // below then lands on page 6, which shows that the surplus presses were not counted.
  for (int i = 0; i < 10; ++i) h.click("Next");
  EXPECT_EQ(h.label("pageNumber"), "7/7");
  EXPECT_EQ(h.label("pageTitle"), "Từ của riêng bạn");
  h.click("Previous");
  EXPECT_EQ(h.label("pageTitle"), "Cửa hàng và vật phẩm");
}

TEST(Profile, ShowsTheRecordFiles) {
  SceneHarness h;
  // The files are written before the scene loads, so the screen finds them when it starts. The
  // numbers within each file differ, so a label that took the wrong line would show a wrong value,
  // and -3 checks that a negative amount is shown as it is.
  h.writeAppFile("thongtin/thongtin.txt", "4\n77\n-3\n");
  h.writeAppFile("thongtin/muatien.txt", "1\n0\n2\n");
  h.load("StartMain");
  h.step();
  EXPECT_EQ(h.label("capdo"), "4");
  EXPECT_EQ(h.label("diem"), "77");
  EXPECT_EQ(h.label("tien"), "-3");
  EXPECT_EQ(h.label("x4"), "2");
  EXPECT_EQ(h.label("time5"), "0");
}
