// SPDX-License-Identifier: GPL-3.0-or-later
// The round: the countdown, the speaker, the meanings on the buttons, answers, effects, the
// button track, the pause and the keyboard.

#include <algorithm>
#include <cmath>
#include <set>

#include "games/meaning/btn_controller.h"
#include "games/meaning/meaning_text.h"
#include "quiz_fixture.h"

namespace {

// Plays whole and partial rounds on the headless back-end and checks what the player sees and
// hears. Each test starts from the same words and coins, calls play() to load the scene and run
// one frame, then clicks, presses keys and steps frames. The Play_G object gives the question
// position and the time left, while the word list and the count of right answers are static and
// can still be read once the results scene has replaced it.
class Round : public quiz::QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    // Fifteen user words cover the longest play, so its right meanings differ from every pool
    // text. A test that needs other words calls words() again before play().
    words(quiz::userWords(15), quiz::poolWords(40));
    coins(2, 30, 100);
  }
  std::string speakerText() { return h.label("btnchinh"); }
  int shownCount(const std::string& name) {
    int n = 0;
    h.engine().forEachActiveObject([&](engine::GameObject& o) { n += o.name() == name; });
    return n;
  }
};

// The speaker texts are decomposed: each accent is a combining mark after its letter.
const std::string kThreeListens =
    "Ba\u0323n co\u0301 3 lươ\u0323t đo\u0323c cho tư\u0300 na\u0300y\r\nclick va\u0300o loa nhe\u0301";

}  // namespace

TEST_F(Round, TheCountdownIsTenSecondsAQuestion) {
  for (int questions : {5, 10, 15}) {
    SCOPED_TRACE(questions);
    Play_G& p = play(questions, 10);
    // play() has already run one frame, so five questions leave just under 50 seconds, shown as
    // 49; 1.5 seconds later about 48.5 remain, shown as 48.
    EXPECT_EQ(h.label("timedown"), std::to_string(questions * 10 - 1));
    EXPECT_EQ(h.label("dangtraloi"), "0/" + std::to_string(questions));
    h.stepSeconds(1.5);
    EXPECT_EQ(h.label("timedown"), std::to_string(questions * 10 - 2));
    EXPECT_EQ(p.viTriChoi(), 0);
  }
}

TEST_F(Round, TheSpeakerSpeaksTheWordThreeTimesAQuestion) {
  Play_G& p = play(5, 10);
  const std::string word = Play_G::lw[0].LEARNWORD_NAME;
  EXPECT_EQ(speakerText(), kThreeListens);
  const std::string gone = "Ta\u0323m die ru\u0300i nhe\u0301!";
  const std::string after[] = {"Co\u0300n 2 lươ\u0323t đo\u0323c", "Co\u0300n 1 lươ\u0323t đo\u0323c", gone,
                               gone};
  // The fourth click finds no listens left: the text stays as it was and, as the count below
  // shows, nothing more is spoken.
  for (const std::string& text : after) {
    h.click("btnchinh");
    EXPECT_EQ(speakerText(), text);
  }
  EXPECT_EQ(speech->spoken, (std::vector<std::string>{word, word, word}));
  EXPECT_EQ(speechEvents(), 3);
  // The next question has three listens again.
  h.click(rightButton());
  EXPECT_EQ(speakerText(), kThreeListens);
  EXPECT_EQ(p.luotDocConLai(), 3);
}

TEST_F(Round, TheSpeakerSaysAWordInTheSenseOfItsMeaning) {
  // "close" meaning đóng is said /kloʊz/; an own "close" meaning gần as the voice reads it.
  for (const auto& [meaning, given] : {std::pair<std::string, bool>{"đóng", true}, {"gần", false}}) {
    SCOPED_TRACE(meaning);
    words({{"close", meaning}}, quiz::poolWords(30));
    // The journal is shared by both passes, so a call left from the first would make the second
    // look as if it had used the given sound.
    speech->calls.clear();
    play(1, 10);
    h.click("btnchinh");
    const bool said =
        std::find(speech->calls.begin(), speech->calls.end(), "as close k l ow1 z") != speech->calls.end();
    EXPECT_EQ(said, given);
    EXPECT_EQ(speech->spoken.back(), "close");
  }
}

TEST_F(Round, FiveDifferentMeaningsWithTheRightOneInLowerCaseAnywhere) {
  words({{"apple", "  Quả TÁO- "}, {"cat", "Con Mèo"}}, quiz::poolWords(30));
  std::set<int> places;
  for (int play_ = 0; play_ < 12; ++play_) {
    Play_G& p = play(2, 10);
    for (int q = 0; q < 2; ++q) {
      const auto texts = buttonTexts();
      EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 5u);
      EXPECT_EQ(texts[static_cast<std::size_t>(p.viTriDung())],
                Play_G::lw[static_cast<std::size_t>(q)].LEARNWORD_MEAN);
      EXPECT_EQ(std::vector<std::string>(p.dapAn().begin(), p.dapAn().end()), texts);
      places.insert(p.viTriDung());
      if (q == 0) h.click(rightButton());
    }
  }
  // Twelve plays of two questions give 24 placements; asking for four of the five places leaves
  // room for one that chance passes over.
  EXPECT_GE(places.size(), 4u);
  // The meanings shown were trimmed, lowered and rid of hyphens.
  std::set<std::string> means;
  for (const auto& w : Play_G::lw) means.insert(w.LEARNWORD_MEAN);
  EXPECT_EQ(means, (std::set<std::string>{"quả táo", "con mèo"}));
}

TEST_F(Round, WrongMeaningsNeverRepeatTheRightOneWhileThePoolHasEnough) {
  // Most of the pool reads like the right meaning, in other cases and spacing.
  std::vector<fwtest::BuiltInRow> pool;
  for (const char* note : {"Quả táo", "quả táo ", "QUẢ TÁO", "quả-táo", "quả táo"})
    for (int i = 0; i < 20; ++i) pool.push_back({"same", "/t/", "m", note});
  // These five rows hold four distinct texts, exactly the number of wrong buttons, so a single
  // repeat or a slip to the right meaning would show.
  for (const char* note : {"con chó", "Con Chó", "cái bàn", "ngôi nhà", "bông hoa"})
    pool.push_back({"other", "/t/", "m", note});
  words({{"apple", "quả táo"}}, pool);
  for (int i = 0; i < 30; ++i) {
    Play_G& p = play(1, 10);
    ASSERT_EQ(Play_G::lw[0].LEARNWORD_NAME, "apple") << "the round plays the user word first";
    const auto texts = buttonTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "quả táo"), 1);
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 5u);
    EXPECT_EQ(texts[static_cast<std::size_t>(p.viTriDung())], "quả táo");
  }
}

// The pool holds one distinct text, so four different wrong meanings cannot be drawn and buttons
// may repeat. The place of the right answer then matters more than its text: on the questions for
// "x" and "y" a wrong button can also read "con chó".
TEST_F(Round, APoolOfTooFewTextsFallsBackToAnyEntry) {
  words({{"apple", "quả táo"}}, {{"x", "/t/", "m", "con chó"}, {"y", "/t/", "m", "Con Chó"}});
  Play_G& p = play(5, 10);
  // One user word and two built-in words: the play has three questions.
  EXPECT_EQ(Play_G::socauhoi, 3);
  EXPECT_EQ(h.label("timedown"), "29");
  EXPECT_EQ(h.label("dangtraloi"), "0/3");
  for (int q = 0; q < 3; ++q) {
    const auto texts = buttonTexts();
    EXPECT_EQ(texts[static_cast<std::size_t>(p.viTriDung())],
              Play_G::lw[static_cast<std::size_t>(q)].LEARNWORD_MEAN);
    for (const auto& t : texts) EXPECT_TRUE(t == "con chó" || t == "quả táo") << t;
    h.click(rightButton());
  }
  EXPECT_TRUE(h.stepUntilScene("win_SPDD", 2));
  EXPECT_EQ(Play_G::socaudung, 3);
}

TEST_F(Round, EveryAnswerMovesOnAndOnlyRightOnesCount) {
  Play_G& p = play(5, 10);
  const struct {
    bool right;
    const char* clip;
    const char* effect;
  } answers[] = {{true, "sounds/correct.wav", "anidung"},
                 {false, "sounds/wrong.wav", "anisai"},
                 {true, "sounds/correct.wav", "anidung"},
                 {false, "sounds/wrong.wav", "anisai"}};
  int question = 0;
  for (const auto& a : answers) {
    const std::string pressed = a.right ? rightButton() : wrongButton();
    // Read before the click, because the answer puts the next question's texts on the buttons.
    const std::string chosen = h.label(pressed);
    h.click(pressed);
    EXPECT_EQ(h.soundsPlayed().back(), a.clip);
    EXPECT_EQ(Play_G::lw[static_cast<std::size_t>(question)].WORD_NAME, chosen);
    ++question;
    EXPECT_EQ(p.viTriChoi(), question);
    EXPECT_EQ(h.label("dangtraloi"), std::to_string(question) + "/5");
    h.step();
    // Five copies of the effect, one at each marker, gone once played.
    EXPECT_EQ(shownCount(a.effect), 5) << question;
    // 2.2 seconds outlast the effect, so copies from one answer cannot be counted with those of
    // the next.
    h.stepSeconds(2.2);
    EXPECT_EQ(shownCount(a.effect), 0);
  }
  EXPECT_EQ(Play_G::socaudung, 2);
  EXPECT_EQ(h.currentScene(), "play_SPDD");
}

TEST_F(Round, EffectCopiesStandAtTheMarkers) {
  play(5, 10);
  h.click(rightButton());
  std::vector<engine::GameObject*> copies;
  // No frame is run after the click: the copies exist as soon as the answer is given, and the walk
  // is expected to meet them in marker order, pos1 first.
  h.engine().forEachActiveObject([&](engine::GameObject& o) {
    if (o.name() == "anidung") copies.push_back(&o);
  });
  ASSERT_EQ(copies.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const auto marker = h.findAny("pos" + std::to_string(i + 1))->transform().position();
    const auto at = copies[static_cast<std::size_t>(i)]->transform().position();
    EXPECT_NEAR(at.x, marker.x, 1e-4);
    EXPECT_NEAR(at.y, marker.y, 1e-4);
  }
}

TEST_F(Round, ButtonsFanOutFromTheRightEdgeAndStayOnTheirTrack) {
  play(5, 10);
  h.click(rightButton());  // a new question puts them back at the right end
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(h.find("button" + std::to_string(i))->transform().localPosition(),
              (engine::Vec3{433, -126, 0}));
  h.step();
  std::set<float> heights;
  for (int i = 1; i <= 5; ++i) {
    const auto p = h.find("button" + std::to_string(i))->transform().localPosition();
    EXPECT_LT(p.x, 433);
    EXPECT_GE(p.y, btn_controller::kLowest);
    EXPECT_LE(p.y, btn_controller::kHighest);
    heights.insert(p.y);
  }
  EXPECT_GT(heights.size(), 1u);
  for (int f = 0; f < 600; ++f) {
    h.step();
    for (int i = 1; i <= 5; ++i) {
      const auto p = h.find("button" + std::to_string(i))->transform().localPosition();
      // A button may run past an end of the track before it turns, but by less than 20 units.
      ASSERT_GT(p.x, btn_controller::kLeftEnd - 20);
      ASSERT_LT(p.x, btn_controller::kRightEnd + 20);
    }
  }
}

// Only heights are compared. The buttons travel sideways, so two whose heights overlap could cover
// each other at some moment even if they are apart now; keeping the vertical gap at least one
// button high rules that out wherever they stand.
TEST_F(Round, NoButtonEverHidesAnother) {
  play(15, 10);
  auto overlapping = [&] {
    std::vector<const engine::Transform*> all;
    for (int i = 1; i <= 5; ++i) all.push_back(&h.find("button" + std::to_string(i))->transform());
    std::string found;
    for (std::size_t a = 0; a < all.size(); ++a)
      for (std::size_t b = a + 1; b < all.size(); ++b) {
        // The scaled height is in the same parent units as the local positions below. A gap of
        // exactly this height counts as clear.
        const float height = all[a]->size().y * all[a]->localScale().y;
        if (std::abs(all[a]->localPosition().y - all[b]->localPosition().y) < height)
          found += " button" + std::to_string(a + 1) + "+button" + std::to_string(b + 1);
      }
    return found;
  };
  // At every fan-out, and as they float back and forth, turning at the ends of the track.
  for (int q = 0; q < 12; ++q) {
    h.click(rightButton());
    h.step();
    ASSERT_EQ(overlapping(), "") << "question " << q;
  }
  for (int f = 0; f < 60 * 30; ++f) {
    h.step();
    ASSERT_EQ(overlapping(), "") << "frame " << f;
  }
}

TEST_F(Round, PauseFreezesTheCountdownAndHidesTheAnswers) {
  Play_G& p = play(5, 10);
  h.stepSeconds(2);
  const float before = p.timeLeft();
  h.click("OnPauseButton");
  EXPECT_EQ(h.engine().timeScale(), 0);
  EXPECT_TRUE(h.visible("pausePanel"));
  EXPECT_FALSE(h.visible("button1"));
  // Frames still run at time scale 0, but none of them may take time off the countdown, so the
  // values are compared exactly.
  h.stepSeconds(5);
  EXPECT_EQ(p.timeLeft(), before);
  // No answer while paused, by key either; the speaker still works.
  h.key("1");
  h.step();
  EXPECT_EQ(p.viTriChoi(), 0);
  h.key("space");
  h.step();
  EXPECT_EQ(speech->spoken.size(), 1u);
  // Two objects bear this name; the path picks the one inside the pause panel, which resumes the
  // play.
  h.click("pausePanel/OnPauseButton");
  EXPECT_EQ(h.engine().timeScale(), 1);
  EXPECT_FALSE(h.visible("pausePanel"));
  EXPECT_TRUE(h.visible("button5"));
  h.step();
  EXPECT_LT(p.timeLeft(), before);
  // Only the frame just run is charged; had the five paused seconds been counted late, the time
  // would be far lower.
  EXPECT_GT(p.timeLeft(), before - 0.05f);
}

TEST_F(Round, NumberKeysPressTheButtonsFromTopToBottom) {
  for (int key = 1; key <= 5; ++key) {
    SCOPED_TRACE(key);
    Play_G& p = play(5, 10);
    h.step(20);  // fanned out
    std::vector<std::pair<float, int>> byHeight;
    for (int i = 0; i < 5; ++i)
      byHeight.push_back({h.find("button" + std::to_string(i + 1))->transform().position().y, i});
    // Highest first, so key 1 belongs to index 0. Buttons at equal height keep their number order.
    std::stable_sort(byHeight.begin(), byHeight.end(), [](auto a, auto b) { return a.first > b.first; });
    // The round reads the key before the buttons move on in that frame.
    const int expected = byHeight[static_cast<std::size_t>(key - 1)].second;
    // The top and bottom buttons have no neighbour on one side, and the huge gap there keeps that
    // side from looking like a tie.
    const float gapAbove = key > 1 ? byHeight[static_cast<std::size_t>(key - 2)].first -
                                         byHeight[static_cast<std::size_t>(key - 1)].first
                                   : 1e9f;
    const float gapBelow = key < 5 ? byHeight[static_cast<std::size_t>(key - 1)].first -
                                         byHeight[static_cast<std::size_t>(key)].first
                                   : 1e9f;
    if (std::min(gapAbove, gapBelow) < 1e-3f) continue;  // two at one height: either is right
    const std::string expectedText = p.dapAn()[static_cast<std::size_t>(expected)];
    h.key(std::to_string(key));
    h.step();
    EXPECT_EQ(p.viTriChoi(), 1);
    EXPECT_EQ(Play_G::lw[0].WORD_NAME, expectedText);
  }
}

// The results open on the frame after the last click, so a key can still arrive in between; it
// must neither change the count of right answers nor stop the results from opening.
TEST_F(Round, TheLastAnswerEndsThePlayWithTimeLeft) {
  play(5, 10);
  answerAll(4);
  EXPECT_EQ(h.currentScene(), "play_SPDD");
  h.click(rightButton());
  h.key("1");  // a key in the same frame counts for nothing
  h.step();
  EXPECT_EQ(h.currentScene(), "win_SPDD");
  EXPECT_EQ(Play_G::socaudung, 5);
}

TEST_F(Round, TimeOutEndsThePlayInTheMiddleOfAQuestion) {
  Play_G& p = play(5, 10);
  answerAll(2);
  h.engine().setTimeScale(1);
  while (h.currentScene() == "play_SPDD" && p.timeLeft() > 0) h.step();
  // The loop can stop with the time at zero and the play still loaded; one more frame brings in
  // the results.
  h.step();
  EXPECT_EQ(h.currentScene(), "win_SPDD");
  EXPECT_EQ(Play_G::socaudung, 2);
}
