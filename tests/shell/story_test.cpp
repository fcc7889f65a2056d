// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/ui.h"
#include "scene_harness.h"
#include "shell/slide_story.h"

namespace {

// Compared with the story's own page count in the first test; the label checks spell out the same
// total as "/7".
constexpr int kPages = 7;

struct StoryScreen {
  SceneHarness h;
  SlideStory* story = nullptr;

  StoryScreen() {
    EXPECT_TRUE(h.load("Story"));
    h.step();  // the scripts have started
    story = h.find("Manager")->getComponent<SlideStory>();
  }
  // Uses findAny() because a picture may be inactive when it is asked for.
  engine::Animator& animator(int page) {
    return *h.findAny(SlideStory::pictureName(page))->getComponent<engine::Animator>();
  }
  // The pictures whose animation was started by the last press (nothing has run since).
  std::vector<std::pair<int, std::string>> justPlayed() {
    std::vector<std::pair<int, std::string>> out;
    for (int i = 0; i < kPages; ++i) {
      auto& a = animator(i);
      // A state time of 0 means that the animation has started but no frame has moved it.
      // Animators left on by earlier turns have a later time and drop out, provided that a frame
      // has run since they started.
      if (a.enabled() && !a.currentState().empty() && a.stateTime() == 0)
        out.emplace_back(i, a.currentState());
    }
    return out;
  }
  // Returns fewer lines when the log is shorter than n, as the minimum keeps the start of the
  // range inside the log.
  std::vector<std::string> lastLogLines(std::size_t n) {
    auto lines = engine::platformLog().lines();
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(n, lines.size())), lines.end()};
  }
  // The pages whose pictures are drawn.
  std::vector<int> pagesShown() {
    std::vector<int> out;
    for (int i = 0; i < kPages; ++i)
      if (h.visible(SlideStory::pictureName(i) + "/Page")) out.push_back(i);
    // The list goes by page number, not by the order in which the pages are drawn.
    return out;
  }
};

struct Turn {
  const char* control;
  int page;  // the picture that plays
  const char* state;
  // Both values are those expected after the press.
  int now, pre;
};

// Presses the controls in turn and checks the state straight after each press, before a frame
// runs, because justPlayed() depends on that. The second that follows lets the animation end, so
// the next press starts from rest.
void play(StoryScreen& s, const std::vector<Turn>& turns) {
  for (const Turn& t : turns) {
    SCOPED_TRACE(std::string(t.control) + " to " + std::to_string(t.now));
    s.h.click(t.control);
    EXPECT_EQ(s.justPlayed(), (std::vector<std::pair<int, std::string>>{{t.page, t.state}}));
    EXPECT_EQ(s.story->now, t.now);
    EXPECT_EQ(s.story->pre, t.pre);
    EXPECT_EQ(s.story->go.get(), s.h.findAny(SlideStory::pictureName(t.now)));
    const std::string numbers = "now = " + std::to_string(t.now) + "\tpre = " + std::to_string(t.pre);
    // Next writes one log line, while Previous writes "run pre" before its numbers, so two lines
    // are compared.
    if (std::string(t.control) == "Next") {
      EXPECT_EQ(s.lastLogLines(1), (std::vector<std::string>{"after slideshow: " + numbers}));
    } else {
      EXPECT_EQ(s.lastLogLines(2), (std::vector<std::string>{"run pre", "after slideshow 0: " + numbers}));
    }
    // Once the turn has played, the current page alone is drawn, at rest, and numbered.
    s.h.stepSeconds(1);
    EXPECT_EQ(s.pagesShown(), std::vector<int>{t.now});
    auto& picture = s.h.findAny(SlideStory::pictureName(t.now))->transform();
    EXPECT_EQ(picture.localPosition(), (engine::Vec3{0, 0, 0}));
    // Pages count from 0 inside and from 1 on the screen, so now = 1 is shown as 2/7.
    EXPECT_EQ(s.h.label("pageNumber"), std::to_string(t.now + 1) + "/7");
  }
}

}  // namespace

TEST(SlideStory, StartsOnTheFirstPageWithEveryAnimatorOff) {
  StoryScreen s;
  EXPECT_EQ(s.story->sotrang, kPages);
  EXPECT_EQ(s.story->now, 0);
  EXPECT_EQ(s.story->pre, 0);
  EXPECT_EQ(s.story->go.get(), s.h.findAny("Picture0"));
  for (int i = 0; i < kPages; ++i) {
    EXPECT_FALSE(s.animator(i).enabled()) << i;
    EXPECT_TRUE(s.animator(i).hasState("anislideshow")) << i;
    EXPECT_TRUE(s.animator(i).hasState("anislideshow 0")) << i;
  }
  EXPECT_EQ(s.pagesShown(), std::vector<int>{0});
  EXPECT_EQ(s.h.label("pageNumber"), "1/7");
}

// Next plays the page being left. Previous depends on both numbers: from now 2 and pre 1 it plays
// picture 1, the page it returns to, but with both at 1 it plays picture 1 again, now the page
// being left. At page 0 a further Previous still plays and logs, and the numbers stay at 0.
TEST(SlideStory, TurnsFromTheStartAsTheTraceShows) {
  StoryScreen s;
  play(s, {{"Next", 0, "anislideshow", 1, 0},
           {"Next", 1, "anislideshow", 2, 1},
           {"Previous", 1, "anislideshow 0", 1, 1},
           {"Previous", 1, "anislideshow 0", 0, 0},
           {"Previous", 0, "anislideshow 0", 0, 0}});
}

TEST(SlideStory, TurnsAtTheEndAsTheTraceShows) {
  StoryScreen s;
  // Six presses without a frame between them take now from 0 to 6 and pre to 5. The second after
  // them moves all the started animations past time 0, so that play() sees only its own press.
  for (int i = 0; i < kPages - 1; ++i) s.h.click("Next");
  s.h.stepSeconds(1);
  ASSERT_EQ(s.story->now, 6);
  ASSERT_EQ(s.story->pre, 5);
  // On the last page Next still plays picture 6, yet now and pre keep their values. The Previous
  // after it plays picture 6 as well, the page being left.
  play(s, {{"Next", 6, "anislideshow", 6, 5},
           {"Previous", 6, "anislideshow 0", 5, 5},
           {"Previous", 5, "anislideshow 0", 4, 4}});
}

// Next plays picture 0, and Previous with pre at 0 plays the same picture, so only that animator
// has been switched on.
TEST(SlideStory, AnimatorsSwitchedOnByATurnStayOn) {
  StoryScreen s;
  s.h.click("Next");
  s.h.stepSeconds(1);
  s.h.click("Previous");
  s.h.stepSeconds(1);
  EXPECT_TRUE(s.animator(0).enabled());
  for (int i = 1; i < kPages; ++i) EXPECT_FALSE(s.animator(i).enabled()) << i;
}

TEST(StoryScreen, ATurnedPageStaysDrawnOverTheNextOneUntilItHasGone) {
  StoryScreen s;
  s.h.click("Next");
  // One frame is too short for the turn to finish, so the page being left and the one beneath it
  // are both drawn.
  s.h.step();
  EXPECT_EQ(s.pagesShown(), (std::vector<int>{0, 1}));
  s.h.stepSeconds(1);
  EXPECT_EQ(s.pagesShown(), std::vector<int>{1});
  // Back again: page 0 comes in over page 1.
  s.h.click("Previous");
  s.h.step();
  EXPECT_EQ(s.pagesShown(), (std::vector<int>{0, 1}));
}

TEST(StoryScreen, EveryPageHasItsPictureAndACaption) {
  StoryScreen s;
  for (int i = 0; i < kPages; ++i) {
    auto* art = s.h.findAny(SlideStory::pictureName(i) + "/Page/Art");
    ASSERT_NE(art, nullptr) << i;
    const std::string sprite = art->getComponent<engine::Image>()->sprite;
    // The sprite name is relative to the assets folder of the package, so this catches a picture
    // that the scene names but the package lacks.
    EXPECT_TRUE(std::filesystem::exists(std::string(FERNWICK_PACKAGE_DIR) + "/assets/" + sprite)) << sprite;
    EXPECT_FALSE(s.h.label(SlideStory::pictureName(i) + "/Page/Caption").empty()) << i;
  }
}

TEST(StoryScreen, ReachedFromHomeAndBackThroughTheLoadingPanel) {
  SceneHarness h;
  ASSERT_TRUE(h.load("Info"));
  h.step();
  h.click("LoadSceneStory");
  EXPECT_TRUE(h.visible("ProgressBar"));
  ASSERT_TRUE(h.stepUntilScene("Story", 5));
  // Gives the scene just entered a frame of its own before its button is pressed.
  h.step();
  h.click("LoadSceneInfo");
  EXPECT_TRUE(h.visible("ProgressBar"));
  EXPECT_TRUE(h.stepUntilScene("Info", 5));
}
