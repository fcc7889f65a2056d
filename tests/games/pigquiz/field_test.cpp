// SPDX-License-Identifier: GPL-3.0-or-later
// The field: the character's moves and contacts, the pigs' runs and their labels, the speaker,
// the pause and the keyboard.

#include <algorithm>
#include <cmath>

#include "engine/animator.h"
#include "engine/trigger.h"
#include "games/pigquiz/answer_draw.h"
#include "games/pigquiz/answer_pigs.h"
#include "games/pigquiz/field.h"
#include "kit/kit.h"
#include "pig_fixture.h"

namespace {

namespace field = pigquiz::field;

class FieldTest : public PigQuizTest {
 protected:
  std::string animState() { return h.findAny("condau")->getComponent<engine::Animator>()->currentState(); }
  int column(float x) { return static_cast<int>(std::lround((x - field::kCorner.x) / field::kStep)); }
  int row(float y) { return static_cast<int>(std::lround((y - field::kCorner.y) / field::kStep)); }
  bool touching(const std::string& a, const std::string& b) {
    float ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    h.findAny(a)->getComponent<engine::Trigger2D>()->bounds(ax0, ay0, ax1, ay1);
    h.findAny(b)->getComponent<engine::Trigger2D>()->bounds(bx0, by0, bx1, by1);
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
  }
  int effectCopies(const std::string& sprite) {
    int n = 0;
    h.engine().forEachActiveObject([&](engine::GameObject& o) {
      if (auto* img = o.getComponent<engine::Image>(); img && img->sprite == sprite) ++n;
    });
    return n;
  }

  // Steers the character by arrow presses into the pig of `slot`, with the pigs standing still:
  // along a row that no other pig blocks to the pig's column, then along the column to the pig.
  // Returns once the contact has happened (the character is back in its corner).
  void steerInto(int slot) {
    const std::string pig = "g" + std::to_string(slot + 1);
    // The character's rows end below the pigs' top turn: wait until the pig is within reach.
    for (int i = 0; i < 600 && !(at(pig).y > -3.8f && at(pig).y < 1.0f); ++i) h.step();
    h.engine().setTimeScale(0);
    const int targetColumn = column(field::kPigColumns[slot]);
    auto blocked = [&](int r) {
      for (int other = 0; other < 3; ++other) {
        if (other == slot) continue;
        const float py = at("g" + std::to_string(other + 1)).y;
        if (std::fabs(py - (field::kCorner.y + r * field::kStep)) <
            (field::kPigArea.y + field::kCharacterArea.y) / 2 + 0.05f)
          return true;
      }
      return false;
    };
    int freeRow = 0;
    while (blocked(freeRow)) ++freeRow;
    ASSERT_LE(freeRow, 10);
    for (int r = 0; r < freeRow; ++r) h.click("ten3");
    h.step();
    for (int c = 0; c < targetColumn; ++c) {
      h.click("ten2");
      h.step();
    }
    // Up or down the pig's column until the contact sends the character home.
    for (int i = 0; i < 12 && !(row(at("condau").y) == 0 && column(at("condau").x) == 0); ++i) {
      h.click(at(pig).y > at("condau").y ? "ten3" : "ten4");
      h.step();
    }
    h.engine().setTimeScale(1);
  }
};

TEST_F(FieldTest, ArrowPressesMoveOneStepInsideTheFieldOnly) {
  play();
  struct Case {
    const char* arrow;
    int presses;
    float x, y;
    const char* state;
  };
  // From the corner: left and down are refused, the field ends after 8 steps right and 10 up.
  const Case cases[] = {
      {"ten1", 1, -2.12f, -3.91f, "anidauheoquatrai"}, {"ten4", 1, -2.12f, -3.91f, "anidauheoquaphai"},
      {"ten2", 1, -1.62f, -3.91f, "anidauheoquaphai"}, {"ten2", 8, 1.88f, -3.91f, "anidauheoquaphai"},
      {"ten3", 11, 1.88f, 1.09f, "anidauheoquaphai"},  {"ten1", 1, 1.38f, 1.09f, "anidauheoquatrai"},
      {"ten4", 2, 1.38f, 0.09f, "anidauheoquaphai"},
  };
  h.engine().setTimeScale(0);  // the pigs stand still and stay out of the way
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " x" + std::to_string(c.presses));
    for (int i = 0; i < c.presses; ++i) h.click(c.arrow);
    EXPECT_NEAR(at("condau").x, c.x, 1e-4);
    EXPECT_NEAR(at("condau").y, c.y, 1e-4);
    EXPECT_EQ(animState(), c.state);
  }
}

TEST_F(FieldTest, EveryPigRunsInAColumnTheCharacterReaches) {
  play();
  h.engine().setTimeScale(0);
  for (int slot = 0; slot < 3; ++slot) {
    const float x = at("g" + std::to_string(slot + 1)).x;
    const int c = column(x);
    EXPECT_GE(c, 0);
    EXPECT_LE(c, 8);
    EXPECT_NEAR(field::kCorner.x + c * field::kStep, x, 1e-4) << "pig " << slot + 1;
  }
}

// The world units of the field map onto the lawn, which lies between the answer buttons and the
// arrows on the screen and inside it.
TEST_F(FieldTest, TheFieldIsTheLawnBetweenTheButtonsAndTheArrows) {
  play();
  auto* lawn = h.findAny("PlayArea");
  const engine::Vec3 c = lawn->transform().position();
  const engine::Vec2 s = lawn->transform().size();
  EXPECT_LE(c.x - s.x / 2, field::kLeft);
  EXPECT_GE(c.x + s.x / 2, field::kRight);
  EXPECT_LE(c.y - s.y / 2, field::kBottom);
  EXPECT_GE(c.y + s.y / 2, field::kTop);
  const float topPx = engine::kScreenHeight / 2.0f - (c.y + s.y / 2) * engine::kPixelsPerWorldUnit;
  const float bottomPx = engine::kScreenHeight / 2.0f - (c.y - s.y / 2) * engine::kPixelsPerWorldUnit;
  const float leftPx = engine::kScreenWidth / 2.0f + (c.x - s.x / 2) * engine::kPixelsPerWorldUnit;
  const float rightPx = engine::kScreenWidth / 2.0f + (c.x + s.x / 2) * engine::kPixelsPerWorldUnit;
  EXPECT_GE(leftPx, 0);
  EXPECT_LE(rightPx, engine::kScreenWidth);
  // Panel units to logical pixels: the panel is 1920 high.
  auto panelBottomPx = [&](const char* name) {
    auto* o = h.findAny(name);
    const float y = o->transform().localPosition().y - o->transform().size().y / 2;
    return engine::kScreenHeight / 2.0f - y * engine::kScreenHeight / kit::kPanelHeight;
  };
  auto panelTopPx = [&](const char* name) {
    auto* o = h.findAny(name);
    const float y = o->transform().localPosition().y + o->transform().size().y / 2;
    return engine::kScreenHeight / 2.0f - y * engine::kScreenHeight / kit::kPanelHeight;
  };
  for (const char* b : {"btn1", "btn2", "btn3"}) EXPECT_LE(panelBottomPx(b), topPx) << b;
  for (const char* a : {"ten1", "ten2", "ten3", "ten4"}) EXPECT_GE(panelTopPx(a), bottomPx - 1) << a;
}

// At both ends of its run, drawn either way up, a pig's word keeps clear of the answer buttons
// above the field and of the arrows below it.
TEST_F(FieldTest, ThePigsWordsKeepBetweenTheButtonsAndTheArrowsAtBothTurns) {
  play();
  h.engine().setTimeScale(0);
  auto panelEdge = [&](const char* name, float side) {
    auto* o = h.findAny(name);
    return (o->transform().localPosition().y + side * o->transform().size().y / 2) / field::kPanelPerWorld;
  };
  const float buttonsBottom = panelEdge("btn1", -1), arrowsTop = panelEdge("ArrowBar", 1);
  struct Case {
    float y;
    float rotation;  // before the frame: the pig may turn in it
  };
  const Case cases[] = {{field::kTurnLow, 0},
                        {field::kTurnLow - 0.01f, 0},
                        {field::kTurnHigh, 180},
                        {field::kTurnHigh + 0.01f, 180}};
  for (int slot = 0; slot < 3; ++slot) {
    const std::string n = std::to_string(slot + 1);
    auto* pig = h.findAny("g" + n);
    for (const Case& c : cases) {
      SCOPED_TRACE("pig " + n + " at " + std::to_string(c.y));
      pig->transform().setLocalEulerAngles({c.rotation, 0, 0});
      pig->transform().setPosition({field::kPigColumns[slot], c.y, 0});
      h.step();
      const float centre = at("t" + n).y, half = pigquiz::slots::kSignSize.y / 2;
      EXPECT_GE(centre - half, arrowsTop);
      EXPECT_LE(centre + half, buttonsBottom);
    }
  }
}

TEST_F(FieldTest, SteeringIntoTheRightPigAnswersRightAndSetsUpTheNextQuestion) {
  play();
  const int before = PlayerController::dapandung;
  const std::string firstWord = game().text;
  const int slot = Play_G1::sodung;
  EXPECT_EQ(pigWord(slot), pigquiz::slotText(firstWord));
  steerInto(slot);
  EXPECT_EQ(lastClip(), "sounds/correct.wav");
  EXPECT_EQ(PlayerController::dapandung, before + 1);
  EXPECT_EQ(Play_G1::sodapandung, 1);
  EXPECT_TRUE(Play_G1::checkds[0]);
  EXPECT_NEAR(at("condau").x, field::kCorner.x, 1e-5);
  EXPECT_NEAR(at("condau").y, field::kCorner.y, 1e-5);
  EXPECT_EQ(animState(), "anidauheovui");
  // The next question, on the pigs and the buttons alike.
  EXPECT_EQ(h.label("cauchoi"), "2/5");
  EXPECT_EQ(game().text, Play_G1::lw[1].LEARNWORD_NAME);
  EXPECT_EQ(pigWord(Play_G1::sodung), pigquiz::slotText(game().text));
  EXPECT_EQ(buttonWord(Play_G1::sodung), pigquiz::slotText(game().text));
  // The happy effect shows at the effect point and is removed once played.
  h.step();
  EXPECT_EQ(effectCopies("images/effect_happy.svg"), 1);
  EXPECT_EQ(effectCopies("images/effect_sad.svg"), 0);
  h.stepSeconds(2.5);
  EXPECT_EQ(effectCopies("images/effect_happy.svg"), 0);
}

TEST_F(FieldTest, SteeringIntoAnotherPigAnswersWrong) {
  play();
  const int before = PlayerController::dapandung;
  steerInto((Play_G1::sodung + 2) % 3);
  EXPECT_EQ(lastClip(), "sounds/wrong.wav");
  EXPECT_EQ(PlayerController::dapandung, before);
  EXPECT_FALSE(Play_G1::checkds[0]);
  EXPECT_EQ(animState(), "anidauheobuon");
  EXPECT_EQ(h.label("cauchoi"), "2/5");
  h.step();
  EXPECT_EQ(effectCopies("images/effect_sad.svg"), 1);
}

TEST_F(FieldTest, ABodyWithAnotherTagDoesNothing) {
  play();
  auto& stranger = h.engine().createObject("stranger");
  stranger.setTag("Untagged");
  stranger.transform().setLocalPosition(at("condau"));
  stranger.addComponent<engine::Trigger2D>().size = {1, 1};
  h.step();
  EXPECT_EQ(h.label("cauchoi"), "1/5");
  for (const auto& clip : h.soundsPlayed())
    EXPECT_TRUE(clip != "sounds/correct.wav" && clip != "sounds/wrong.wav") << clip;
}

TEST_F(FieldTest, PigsTurnAtTheEndsOfTheirRunsAndTheirLabelsStayReadable) {
  play();
  auto* pig = h.findAny("g2");
  auto* script = pig->getComponent<heo2>();
  pig->transform().setPosition({at("g2").x, -4.01f, 0});
  h.step();
  EXPECT_EQ(pig->transform().localEulerAngles(), (engine::Vec3{180, 0, 0}));
  EXPECT_EQ(script->chieu, -1);
  EXPECT_GE(script->speed, 1);
  EXPECT_LE(script->speed, 5);
  const float low = at("g2").y;
  h.step(10);
  EXPECT_GT(at("g2").y, low) << "heads up";
  // Whichever way up the pig is drawn, its word is neither turned nor mirrored.
  h.backend().keepDrawLists(true);
  auto wordReadsTheRightWay = [&] {
    h.engine().setTimeScale(0);
    h.step();
    h.engine().setTimeScale(1);
    bool found = false;
    for (const auto& item : h.backend().lastDrawList()) {
      if (item.kind != engine::DrawItem::Kind::Text || item.text != pigWord(1)) continue;
      found = true;
      EXPECT_FALSE(item.flipX);
      EXPECT_FALSE(item.flipY);
      EXPECT_NEAR(item.angle, 0, 1e-3);
    }
    EXPECT_TRUE(found);
  };
  wordReadsTheRightWay();
  // The label stays on the belly, which faces up now.
  EXPECT_GT(at("t2").y, at("g2").y);

  pig->transform().setPosition({at("g2").x, 2.01f, 0});
  h.step();
  EXPECT_EQ(pig->transform().localEulerAngles(), (engine::Vec3{0, 0, 0}));
  const float high = at("g2").y;
  h.step(10);
  EXPECT_LT(at("g2").y, high) << "heads down";
  wordReadsTheRightWay();
  EXPECT_LT(at("t2").y, at("g2").y);
  EXPECT_EQ(at("g2").x, pigquiz::field::kPigColumns[1]);
}

TEST_F(FieldTest, TheSpeakerHidesItsHintAndSpeaksTheCurrentWord) {
  play();
  ASSERT_EQ(speech->spoken, std::vector<std::string>{game().text});  // the first word, at start
  EXPECT_TRUE(h.visible("chamloa"));
  h.click("loa");
  EXPECT_FALSE(h.visible("chamloa"));
  EXPECT_EQ(speech->spoken.back(), game().text);
  const std::string missed = Play_G1::lw[0].LEARNWORD_NAME;
  answer(false);
  ASSERT_EQ(speech->spoken.size(), 3u);
  EXPECT_EQ(speech->spoken.back(), missed)
      << "the correction says the missed word; the new one waits for a tap";
  h.click("loa");
  EXPECT_EQ(speech->spoken.size(), 4u);
  EXPECT_EQ(speech->spoken.back(), Play_G1::lw[1].LEARNWORD_NAME);
  EXPECT_FALSE(h.visible("chamloa"));
}

TEST_F(FieldTest, TheWordIsSaidInTheSenseOfItsMeaning) {
  // "read" meaning đọc is said /riːd/ at the start and at every tap of the speaker.
  fwtest::makeWordDb(h.appFolder() + "tudien.db", {{"read", "đọc"}}, {});
  Conn::reset();
  play(1);
  ASSERT_EQ(game().text, "read");
  h.click("loa");
  EXPECT_EQ(std::count(speech->calls.begin(), speech->calls.end(), "as read r iy1 d"), 2);
}

TEST_F(FieldTest, PauseFreezesThePigsAndHidesTheControlsUntilTheSecondPress) {
  play();
  const char* controls[] = {"btn1", "btn2", "btn3", "ten1", "ten2", "ten3", "ten4", "loa", "condau"};
  h.click("OnPauseButton");
  EXPECT_EQ(h.engine().timeScale(), 0.0f);
  EXPECT_TRUE(h.visible("pausePanel"));
  for (const char* c : controls) EXPECT_FALSE(h.visible(c)) << c;
  const float y = at("g1").y;
  h.step(30);
  EXPECT_EQ(at("g1").y, y);
  h.click("pausePanel/Card/OnPauseButton");
  EXPECT_EQ(h.engine().timeScale(), 1.0f);
  EXPECT_FALSE(h.visible("pausePanel"));
  for (const char* c : controls) EXPECT_TRUE(h.visible(c)) << c;
  h.step(5);
  EXPECT_NE(at("g1").y, y);
  // The music paused and went on.
  int pauses = 0, resumes = 0;
  for (const auto& ev : h.backend().recordedAudio().events()) {
    pauses += ev.kind == engine::SoundEvent::Kind::Pause;
    resumes += ev.kind == engine::SoundEvent::Kind::Resume;
  }
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(resumes, 1);
  // Another time scale: the button does nothing.
  h.engine().setTimeScale(0.5f);
  h.click("OnPauseButton");
  EXPECT_EQ(h.engine().timeScale(), 0.5f);
  EXPECT_FALSE(h.visible("pausePanel"));
}

TEST_F(FieldTest, KeysPressTheirButtons) {
  play();
  h.engine().setTimeScale(0);
  h.key("right");
  h.step();
  h.key("up");
  h.step();
  EXPECT_NEAR(at("condau").x, -1.62f, 1e-4);
  EXPECT_NEAR(at("condau").y, -3.41f, 1e-4);
  h.key("left");
  h.step();
  h.key("down");
  h.step();
  EXPECT_NEAR(at("condau").x, -2.12f, 1e-4);
  EXPECT_NEAR(at("condau").y, -3.91f, 1e-4);
  h.key("space");
  h.step();
  EXPECT_EQ(speech->spoken.size(), 2u);
  EXPECT_FALSE(h.visible("chamloa"));
  h.engine().setTimeScale(1);
  const int right = Play_G1::sodung;
  h.key(std::to_string(right + 1));
  h.step();
  EXPECT_EQ(lastClip(), "sounds/correct.wav");
  EXPECT_EQ(h.label("cauchoi"), "2/5");
  // Paused, the controls are hidden and the keys do nothing.
  h.click("OnPauseButton");
  h.key("right");
  h.key("1");
  h.step();
  EXPECT_NEAR(at("condau").x, -2.12f, 1e-4);
  EXPECT_EQ(h.label("cauchoi"), "2/5");
}

}  // namespace
