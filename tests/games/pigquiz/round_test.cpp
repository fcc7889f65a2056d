// SPDX-License-Identifier: GPL-3.0-or-later
// The round: questions and counter, judging by the answer buttons, the error files, the start
// screen's choice and its refusal when the words are too few.

#include <algorithm>
#include <array>

#include "games/pigquiz/answer_draw.h"
#include "pig_fixture.h"
#include "shell/navigation.h"

namespace {

using RoundTest = PigQuizTest;

// Rounds are played here from the start screen's choice through play_CHRR to win_CHRR. play()
// opens a round and answer() judges one question, while the state sits in statics of Play_G1: the
// words, the slot of the right one, the count of right answers and a verdict for each question.
// Tests that need many layouts set _viTriChoi and call xulyNut(), which sets up a question without
// judging an answer. useWords() has to come before the round or the start screen opens, since both
// depend on the words in the database.
TEST_F(RoundTest, ARoundOfFiveCountsItsQuestionsAndOpensTheResultsAfterTheFifth) {
  play(5);
  EXPECT_EQ(h.label("cauchoi"), "1/5");
  EXPECT_EQ(h.label("diem1"), "0");
  EXPECT_EQ(h.label("tien1"), "0");
  const std::array<bool, 5> right = {true, false, true, true, false};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(h.label("cauchoi"), std::to_string(q + 1) + "/5");
    EXPECT_EQ(game().text, Play_G1::lw[static_cast<std::size_t>(q)].LEARNWORD_NAME);
    answer(right[static_cast<std::size_t>(q)]);
    EXPECT_EQ(lastClip(), right[static_cast<std::size_t>(q)] ? "sounds/correct.wav" : "sounds/wrong.wav");
    // The fifth answer changes the scene, so only the first four can be expected to stay in play.
    if (q < 4) {
      EXPECT_EQ(h.currentScene(), "play_CHRR");
    }
  }
  // The verdicts are static, so they can still be read after the play scene has gone; the results
  // board colours its rows from the same array.
  EXPECT_EQ(h.currentScene(), "win_CHRR");
  for (int q = 0; q < 5; ++q)
    EXPECT_EQ(Play_G1::checkds[static_cast<std::size_t>(q)], right[static_cast<std::size_t>(q)]) << q;
}

TEST_F(RoundTest, ThePointsAndCoinsLabelsShowWhatTheRightAnswersAreWorth) {
  h.writeAppFile("thongtin/thongtin.txt", "7\n0\n0\n");  // level 7: two points and coins an answer
  play(5);
  answer(true);
  answer(false);
  answer(true);
  // Two right answers at two points each give 4, while sodapandung counts answers and stays at 2.
  EXPECT_EQ(h.label("diem1"), "4");
  EXPECT_EQ(h.label("tien1"), "4");
  EXPECT_EQ(Play_G1::sodapandung, 2);
}

TEST_F(RoundTest, TheButtonsAndThePigsShowTheSameWordsAndTheRightOneInSlotSodung) {
  play(5);
  // Stops before the fifth answer, which would leave the play scene.
  for (int q = 0; q < 4; ++q) {
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(buttonWord(slot), pigWord(slot));
    // The expected text goes through slotText() too, because a word of two parts is shown with a
    // line break.
    EXPECT_EQ(buttonWord(Play_G1::sodung), pigquiz::slotText(game().text));
    answer(false);
  }
}

TEST_F(RoundTest, AWordOfTwoPartsShowsOnTwoLines) {
  // The seven rows hold only three different words. As a question does not repeat a word on its
  // three slots, "ice cream" is on one of them whichever word is asked.
  useWords({"ice cream", "ice cream", "ice cream", "ice cream", "ice cream", "apple", "pear"});
  play(1);
  // The round's one question may be any of the words; look for the right slot's text.
  EXPECT_EQ(buttonWord(Play_G1::sodung), pigquiz::slotText(game().text));
  bool twoLines = false;
  for (int slot = 0; slot < 3; ++slot) {
    if (buttonWord(slot) == "ice\ncream") {
      EXPECT_EQ(pigWord(slot), "ice\ncream");
      twoLines = true;
    }
  }
  EXPECT_TRUE(twoLines) << "ice cream is on a slot of every question of this database";
}

TEST_F(RoundTest, TheRightSlotFallsOnEachSlotAboutEquallyOften) {
  play(5);
  std::array<int, 3> counts{};
  for (int i = 0; i < 600; ++i) {
    // Pinned to the first question, so that only the draw of the slot varies.
    game()._viTriChoi = 0;
    game().xulyNut();
    ++counts[static_cast<std::size_t>(Play_G1::sodung)];
  }
  // 600 draws over three slots give 200 each on average, with a standard deviation of about 11.5.
  // The limits lie more than four deviations away, so a fair draw hardly ever fails.
  for (int c : counts) {
    EXPECT_GT(c, 150);
    EXPECT_LT(c, 250);
  }
}

// A database where the same word comes in several letter cases: no question shows one word on
// two slots, so a player who picks the word heard is never told it is wrong.
TEST_F(RoundTest, NoQuestionShowsTheSameWordOnTwoSlots) {
  useWords({"Apple", "apple", "APPLE", "apple", "Pear", "pear", "plum", "apple", "Apple", "PEAR"});
  play(5);
  for (int i = 0; i < 100; ++i) {
    // The remainder walks through the round again and again and stays inside the list: with 3
    // words, i = 7 asks index 1.
    game()._viTriChoi = static_cast<int>(i % Play_G1::lw.size());
    game().xulyNut();
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b)
        EXPECT_FALSE(pigquiz::sameWord(buttonWord(a), buttonWord(b))) << buttonWord(a);
  }
}

TEST_F(RoundTest, ASmallDatabasePlaysTheQuestionsThereAre) {
  useWords({"cat", "dog"});
  play(15);
  // Fifteen were asked for but two words exist, so the round lowers its own number and the counter
  // follows it.
  EXPECT_EQ(Play_G1::socauhoi, 2);
  EXPECT_EQ(h.label("cauchoi"), "1/2");
  std::set<std::string> shown;
  for (int slot = 0; slot < 3; ++slot) shown.insert(buttonWord(slot));
  // Two words cannot fill three slots with different ones, so the test asks only that both are on
  // show.
  EXPECT_TRUE(shown.count("cat") && shown.count("dog"));
  answer(true);
  EXPECT_EQ(h.label("cauchoi"), "2/2");
  answer(true);
  EXPECT_EQ(h.currentScene(), "win_CHRR");
  // A round shorter than asked is no error, so neither error file may appear.
  EXPECT_FALSE(h.appFileExists("loiheo1.txt"));
  EXPECT_FALSE(h.appFileExists("loiheo2.txt"));
}

TEST_F(RoundTest, ARoundWithNoWordWritesTheSetupErrorAndGoesBackToTheStartScreen) {
  useWords({});
  play(5);
  h.step();
  EXPECT_EQ(h.currentScene(), "start_CHRR");
  const std::string entry = h.readAppFile("loiheo1.txt");
  // The "/n" is a slash and a letter, matched as written, and not a line end.
  EXPECT_NE(entry.find("the word database gave no word for the round/n"), std::string::npos) << entry;
  EXPECT_TRUE(h.visible("thongbaotu"));
}

TEST_F(RoundTest, AQuestionThatCannotBeSetUpAppendsToTheQuestionErrorFile) {
  play(5);
  for (int i = 0; i < 2; ++i) {
    // Index 99 lies past the five words. The entry counts from 1 and so speaks of question 100.
    game()._viTriChoi = 99;
    game().xulyNut();
  }
  const std::string file = h.readAppFile("loiheo2.txt");
  // Two failures leave two lines, which shows that the file is appended to and not overwritten.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2) << file;
  EXPECT_NE(file.find("question 100 of a round of 5 words/std::out_of_range: "), std::string::npos) << file;
  EXPECT_EQ(h.label("cauchoi"), "1/5");  // the screen keeps what it had
}

TEST_F(RoundTest, AnAnswerAfterTheLastIsNotJudgedAgain) {
  play(1);
  // Slots count from 0 and buttons from btn1, so slot 2 is pressed as btn3.
  const int slot = Play_G1::sodung;
  h.click("btn" + std::to_string(slot + 1));
  h.click("btn" + std::to_string(slot + 1));  // the same frame: the results are not loaded yet
  EXPECT_EQ(Play_G1::sodapandung, 1);
  h.step();
  EXPECT_EQ(h.currentScene(), "win_CHRR");
}

// --- The start screen

TEST_F(RoundTest, TheMenuAndTheMenuManagerReachTheStartScreen) {
  ASSERT_TRUE(h.load("Menu"));
  h.step();
  h.click("BtnHeo");
  EXPECT_TRUE(h.stepUntilScene("start_CHRR"));
  ASSERT_TRUE(h.load("Menu"));
  h.step();
  h.find("Manager")->getComponent<MenuManager>()->ButtonCHRR();
  h.step();
  EXPECT_EQ(h.currentScene(), "start_CHRR");
}

TEST_F(RoundTest, TheChoiceOnTheStartScreenSetsTheNumberOfQuestions) {
  struct Case {
    const char* control;
    int questions;
  };
  for (const Case c :
       {Case{"socau_15cau", 15}, Case{"socau_10cau", 10}, Case{"socau_5cau", 5}, Case{"", 5}}) {
    SCOPED_TRACE(c.control);
    // The choice is static and would carry over from the case before; the last case presses
    // nothing and relies on this 5.
    Start_G1::socauhoi = 5;
    ASSERT_TRUE(h.load("start_CHRR"));
    // Set after the load, so that it is the scene's first step that has to bring the speed back to
    // 1.
    h.engine().setTimeScale(0);  // the start screen runs at normal speed again
    h.step();
    EXPECT_EQ(h.engine().timeScale(), 1.0f);
    if (*c.control) {
      h.click(c.control);
    } else {
      h.find("Manager")->getComponent<Start_G1>()->open_Play_Game();
    }
    EXPECT_TRUE(h.visible("ProgressBar"));
    ASSERT_TRUE(h.stepUntilScene("play_CHRR"));
    h.step();
    EXPECT_EQ(h.label("cauchoi"), "1/" + std::to_string(c.questions));
  }
}

TEST_F(RoundTest, WithFewerThanTwoDifferentWordsTheStartScreenSaysSoAndDoesNotStart) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    bool starts;
  };
  const Case cases[] = {
      {"no word", {}, false},
      {"one word in several letter cases", {"apple", "Apple", "APPLE"}, false},
      {"two words", {"apple", "pear"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    useWords(c.words);
    ASSERT_TRUE(h.load("start_CHRR"));
    h.step();
    EXPECT_EQ(h.visible("thongbaotu"), !c.starts);
    if (!c.starts) {
      EXPECT_NE(h.label("thongbaotu/Card/Message").find("ít nhất hai từ khác nhau"), std::string::npos);
    }
    // The method is called directly, without the button, so the refusal has to come from the
    // method and not from the notice lying over the screen.
    h.find("Manager")->getComponent<Start_G1>()->socau_5cau();
    EXPECT_EQ(h.visible("ProgressBar"), c.starts);
    // The limit of 30 ends the wait in the cases where the scene must never come.
    EXPECT_EQ(h.stepUntilScene("play_CHRR", 30), c.starts);
  }
}

}  // namespace
