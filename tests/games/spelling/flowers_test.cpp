// SPDX-License-Identifier: GPL-3.0-or-later
// The letter flowers in the real play scene: what the spawners drop and where, how a flower falls,
// vanishes and hands over its letter, and the grow-and-fade effects.

#include <map>
#include <set>

#include "engine/backend.h"
#include "games/spelling/flower_templates.h"
#include "games/spelling/scale_flower_bigger.h"
#include "spelling_fixture.h"

namespace {

// Flowers fall in the real play scene, where each either drops to the line and goes or is tapped
// and adds its letter to the answer. The database holds the single word "apple", so the letters
// and their shares are known in advance. The timer is held after the first step, because some
// tests run far longer than they could against the clock. The last two tests create their own
// objects instead of waiting for the spawners.
struct FlowersTest : SpellingTest {
  void SetUp() override {
    SpellingTest::SetUp();
    useWords({{"apple", "quả táo"}});
    ASSERT_TRUE(h.load("vhtt-play"));
    h.step();
    holdTimer();
  }
};

}  // namespace

TEST_F(FlowersTest, SpawnersDropOnlyTheWordsLettersByTheirShareAndAlwaysOnScreen) {
  std::set<std::uint64_t> seen;
  std::map<std::string, int> counts;
  int total = 0;
  const float halfWidth = engine::kScreenWidth / engine::kPixelsPerWorldUnit / 2;
  // At 60 steps a second this is 200 seconds of play, enough flowers to measure shares.
  for (int frame = 0; frame < 60 * 200; ++frame) {
    h.step();
    for (auto* f : flowers()) {
      // Flowers are told apart by id, so each is counted and measured once, on the first frame it
      // is seen.
      if (!seen.insert(f->gameObject().id()).second) continue;
      ++counts[f->letter()];
      ++total;
      // Seen on the frame it was made: the whole flower is on the screen and below the meaning card.
      const auto p = f->transform().position();
      EXPECT_LE(std::abs(p.x) + spelling::kFlowerSize / 2, halfWidth);
      EXPECT_LE(p.y + spelling::kFlowerSize / 2, engine::kWorldUnitsHigh / 2);
      EXPECT_GE(p.y, h.find("So Ky Tu")->transform().position().y);
    }
  }
  ASSERT_GT(total, 150);
  // Has to come before counts["p"] below, since operator[] adds a missing letter and would change
  // the size.
  EXPECT_EQ(counts.size(), 4u);  // a, p, l, e and nothing else
  for (auto& [letter, n] : counts) EXPECT_NE(std::string("aple").find(letter), std::string::npos) << letter;
  // "p" is two of the five letters of "apple", so its share is 0.4; "a" is one of five, 0.2.
  EXPECT_NEAR(static_cast<double>(counts["p"]) / total, 0.4, 0.08);
  EXPECT_NEAR(static_cast<double>(counts["a"]) / total, 0.2, 0.08);
}

TEST_F(FlowersTest, AFlowerFallsToTheLineAndGoesWithoutDeliveringAnything) {
  h.stepSeconds(3.5);
  auto list = flowers();
  ASSERT_FALSE(list.empty());
  auto* f = list.front();
  const auto id = f->gameObject().id();
  const float y0 = f->transform().position().y;
  h.step(30);
  EXPECT_NEAR(f->transform().position().y, y0 - 0.5f, 0.02f);  // 1 unit a second
  // Searches by id and does not touch f, whose object may already be gone.
  auto stillThere = [&] {
    for (auto* g : flowers())
      if (g->gameObject().id() == id) return true;
    return false;
  };
  for (int i = 0; i < 600 && stillThere(); ++i) h.step();
  EXPECT_FALSE(stillThere());
  EXPECT_EQ(answerLine(), "");
  EXPECT_FALSE(TextManager::flag);
}

TEST_F(FlowersTest, WhilePausedFlowersStandStillPressesDoNothingAndNoneIsDropped) {
  h.stepSeconds(3.5);
  // front() below needs at least one flower, so an empty field has to end the test here.
  ASSERT_FALSE(flowers().empty());
  h.click("PauseButton");
  h.step();
  const auto before = flowers();
  const float y = before.front()->transform().position().y;
  h.engine().clickObject(before.front()->gameObject());
  h.stepSeconds(10);
  EXPECT_EQ(flowers().size(), before.size());
  EXPECT_FLOAT_EQ(before.front()->transform().position().y, y);
  EXPECT_EQ(answerLine(), "");
  // The label counts the letters still missing: 5 for "apple" while nothing has been taken.
  EXPECT_EQ(h.label("hienthisokytu"), "5");
}

TEST_F(FlowersTest, APressThatEndsOffTheFlowerStillDeliversItsLetterAndPlaysTheTapSound) {
  // A first tap with the pointer on the screen: nothing in front of the flower field takes it.
  auto* p = [&]() -> FlowerController* {
    // Waits up to 30 seconds for the letter. The step sits in the loop header, so a flower is
    // returned on the frame it was found, before it can fall further.
    for (int i = 0; i < 60 * 30; ++i, h.step())
      if (auto* g = flowerShowing("p")) return g;
    return nullptr;
  }();
  ASSERT_NE(p, nullptr);
  const auto at = h.engine().screenPoint(p->gameObject());
  h.engine().pointerDown(at.x, at.y);
  h.engine().pointerUp(at.x, at.y);
  h.step();
  ASSERT_EQ(answerLine(), "p");
  auto* f = [&]() -> FlowerController* {
    for (int i = 0; i < 60 * 30; ++i, h.step())
      if (auto* g = flowerShowing("l")) return g;
    return nullptr;
  }();
  ASSERT_NE(f, nullptr);
  // The press goes straight to the object, unlike the first tap, which had to find its flower
  // through the screen point.
  h.engine().pressObject(f->gameObject());
  EXPECT_FLOAT_EQ(f->transform().localScale().x, 0.7f);
  h.engine().pointerUp(5, 5);  // the top-left corner, far from the flower
  h.step(2);
  EXPECT_EQ(answerLine(), "pl");
  // Two of the five letters are in, so three are missing.
  EXPECT_EQ(h.label("hienthisokytu"), "3");
  int pops = 0;
  for (auto& clip : h.soundsPlayed()) pops += clip == "sounds/pop.wav";
  EXPECT_EQ(pops, 2);
}

TEST_F(FlowersTest, AnObjectMarkedOtherThanFlowerOnlyShowsThePress) {
  auto& o = h.engine().createObject("Decoration");
  o.transform().setSize({1, 1});
  auto& f = o.addComponent<FlowerController>();
  // Any value other than the one for flowers will do; the cast avoids needing a name for it.
  f.button = static_cast<ButtonType>(1);
  // Without speed the object stays in place, so it cannot leave by falling.
  f.speed = 0;
  h.step();
  h.engine().pressObject(o);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 0.7f);
  h.engine().releaseObject(o);
  h.step(2);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);
  EXPECT_NE(h.find("Decoration"), nullptr);
  EXPECT_EQ(answerLine(), "");
}

TEST_F(FlowersTest, TheBigBurstGrowsThreeTimesAsFastAndBothFadeOutWithinTwoSeconds) {
  auto& e = h.engine();
  auto& small = e.instantiate(*e.loadResource(spelling::kWrongEffect), engine::Vec3{}, engine::Vec3{});
  auto& big = e.instantiate(*e.loadResource(spelling::kRightEffect), engine::Vec3{}, engine::Vec3{});
  small.setName("Small");
  big.setName("Big");
  h.step();  // the first step shows at once
  // Both start at scale 0.3, and one step adds 0.01 to the small burst and 0.03 to the big one.
  EXPECT_NEAR(small.transform().localScale().x, 0.31f, 1e-4);
  EXPECT_NEAR(big.transform().localScale().x, 0.33f, 1e-4);
  h.step(59);
  // The starting scale is taken off first, because the factor of three holds for the growth and
  // not for the scale itself.
  const float grewSmall = small.transform().localScale().x - 0.3f;
  const float grewBig = big.transform().localScale().x - 0.3f;
  EXPECT_NEAR(grewBig / grewSmall, 3.0f, 1e-3);
  EXPECT_LT(small.getComponent<engine::Image>()->color.a, 0.6f);
  // 1 + 59 + 62 = 122 steps, just past two seconds.
  h.step(62);
  EXPECT_EQ(h.find("Small"), nullptr);
  EXPECT_EQ(h.find("Big"), nullptr);
}
