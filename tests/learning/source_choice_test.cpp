// SPDX-License-Identifier: GPL-3.0-or-later
// The word-source choice on a start screen: it shows the chosen source, lists the sources with
// the number of due words, and a pick sets the source of the next play.

#include <gtest/gtest.h>

#include "learning/few_words_notice.h"
#include "learning/learning_record.h"
#include "learning/word_source.h"
#include "scene_harness.h"
#include "words/word_topics.h"

using Kind = learning::WordSource::Kind;

TEST(SourceChoice, APickSetsTheSourceOfTheNextPlayAndTheButtonShowsIt) {
  SceneHarness h;
  learning::recordAnswer({.game = learning::kPigQuiz, .word = "cat", .meaning = "con mèo", .right = false});
  ASSERT_TRUE(h.load("start_CHRR"));
  h.step(2);
  EXPECT_EQ(h.label("nguontu/Value"), "Ngẫu nhiên");
  EXPECT_FALSE(h.visible("nguontuPanel"));

  h.click("nguontu");
  h.step();
  ASSERT_TRUE(h.visible("nguontuPanel"));
  EXPECT_EQ(h.label("nguontuPanel/Card/nguontu1"), "Ôn tập (1)");
  EXPECT_EQ(h.label("nguontuPanel/Card/nguontu6"), "Con vật");
  h.click("nguontuPanel/Card/nguontu1");
  h.step();
  EXPECT_FALSE(h.visible("nguontuPanel"));
  EXPECT_EQ(learning::chosenSource(), (learning::WordSource{Kind::Review, ""}));
  EXPECT_EQ(h.label("nguontu/Value"), "Ôn tập (1)");

  h.click("nguontu");
  h.step();
  h.click("nguontuPanel/Card/nguontu6");
  h.step();
  EXPECT_EQ(learning::chosenSource(), (learning::WordSource{Kind::Topic, "animals"}));
  EXPECT_EQ(h.label("nguontu/Value"), "Con vật");

  h.click("nguontu");
  h.step();
  h.click("nguontuPanel/Card/nguontuClose");
  h.step();
  EXPECT_FALSE(h.visible("nguontuPanel"));
  EXPECT_EQ(learning::chosenSource().kind, Kind::Topic);  // closing keeps the choice
}

TEST(ReviewEntry, HomeAndStatisticsLeadToAReviewWhenWordsAreDue) {
  SceneHarness h;
  ASSERT_TRUE(h.load("Info"));
  h.step(2);
  EXPECT_FALSE(h.visible("OnTap"));  // nothing due yet

  learning::recordAnswer(
      {.game = learning::kSpelling, .word = "river", .meaning = "dòng sông", .right = false});
  learning::recordAnswer({.game = learning::kSpelling, .word = "cat", .meaning = "con mèo", .right = false});
  for (const char* scene : {"ThongKe", "Info"}) {
    SCOPED_TRACE(scene);
    learning::chosenSource() = {};
    ASSERT_TRUE(h.load(scene));
    h.step(2);
    ASSERT_TRUE(h.visible("OnTap"));
    EXPECT_NE(h.label("OnTap").find("2 từ"), std::string::npos) << h.label("OnTap");
    h.click("OnTap");
    EXPECT_TRUE(h.stepUntilScene("Menu"));
    EXPECT_EQ(learning::chosenSource(), (learning::WordSource{Kind::Review, ""}));
  }
}

// A start's home screen draws its first frame without opening the learning record (which takes
// a moment, most of all in the browser); the entry comes with the next frame.
TEST(ReviewEntry, AStartsFirstFrameLeavesTheRecordClosedAndTheNextShowsTheCount) {
  SceneHarness h;
  learning::recordAnswer({.game = learning::kSpelling, .word = "cat", .meaning = "con mèo", .right = false});
  learning::LearningRecord::reset();  // as a new start finds it
  ASSERT_TRUE(h.load("Info"));
  h.step();
  EXPECT_FALSE(learning::LearningRecord::sharedOpened());
  EXPECT_FALSE(h.visible("OnTap"));
  h.step();
  ASSERT_TRUE(h.visible("OnTap"));
  EXPECT_NE(h.label("OnTap").find("1 từ"), std::string::npos) << h.label("OnTap");
}

TEST(SourceChoice, EveryTopicFillsABoardAndAMeaningQuizOfFive) {
  SceneHarness h;  // the packaged words
  for (const auto& t : words::kTopics) {
    const learning::WordSource topic{Kind::Topic, std::string(t.key)};
    EXPECT_GE(learning::sourceWords(topic, 10, {.distinct = true}, 0).size(), 10u) << t.key;
    EXPECT_GE(learning::sourceWords(topic, 5, {.shortMeanings = true}, 0).size(), 5u) << t.key;
  }
}

// The choice has a row of its own on every start screen: as wide as the start button's row,
// overlapping nothing and inside the screen.
TEST(SourceChoice, EveryStartScreenGivesTheChoiceAFullRow) {
  SceneHarness h;
  h.writeAppFile("thongtin/thongtin.txt", "1\n0\n40\n");  // coins to stake: no notice in front
  for (const char* scene : {"start_spdd", "start_CHRR", "vhtt", "KNTT"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(h.load(scene));
    h.step(2);
    const engine::GameObject* choice = h.find("nguontu");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(overlappingSiblings(*choice), std::vector<std::string>{});
    const auto& t = choice->transform();
    EXPECT_GE(t.size().x, 600);
    EXPECT_GE(t.size().y, 120);
    EXPECT_GE(t.localPosition().y - t.size().y / 2, -960);
  }
}

TEST(FewWordsNotice, SaysWhichSourceHasTooFewWords) {
  struct Case {
    learning::WordSource source;
    std::string said;
  };
  const std::string kOther = " chưa có đủ từ cho trò chơi này. Hãy chọn nguồn từ khác rồi thử lại nhé!";
  const Case cases[] = {
      {{Kind::Random, ""}, "built-in"},
      {{Kind::Review, ""}, "Nguồn “Ôn tập”" + kOther},
      {{Kind::Topic, "animals"}, "Chủ đề “Con vật”" + kOther},
      {{Kind::Topic, "no such topic"}, "Chủ đề này" + kOther},
  };
  for (const Case& c : cases) EXPECT_EQ(learning::fewWordsMessage(c.source, "built-in"), c.said);
}

// A source with too few words: the start screen says so, names the source and starts nothing;
// back on "Ngẫu nhiên" the notice says again what it says of the built-in words.
TEST(FewWordsNotice, AStartScreenNamesTheSourceAndStartsNothing) {
  struct Case {
    const char* scene;
    const char* start;  // null: the screen shows the notice as it opens
    const char* notice;
  };
  const Case cases[] = {
      {"vhtt", "loadNextLevel", "panelkhongcotu"},
      {"start_CHRR", nullptr, "thongbaotu"},
      {"KNTT", nullptr, "thongbaotu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SceneHarness h;
    learning::chosenSource() = {Kind::Topic, "no such topic"};
    ASSERT_TRUE(h.load(c.scene));
    h.step(2);
    if (c.start) {
      h.click(c.start);
      h.step();
    }
    ASSERT_TRUE(h.visible(c.notice));
    EXPECT_EQ(h.label(std::string(c.notice) + "/Card/Message").rfind("Chủ đề này chưa có đủ từ", 0), 0u)
        << h.label(std::string(c.notice) + "/Card/Message");
    h.step(120);
    EXPECT_EQ(h.currentScene(), c.scene);
    learning::chosenSource() = {};
  }
}

// "Ôn N từ" leads to the menu with "Ôn tập" chosen; every start screen reached from there shows
// that choice, and a notice that opens in front of a start screen covers the choice as it covers
// the rest of the screen.
TEST(ReviewEntry, EveryStartScreenReachedFromItShowsTheReview) {
  struct Case {
    const char* menuButton;
    const char* scene;
    std::vector<const char*> notices;
  };
  const Case cases[] = {
      {"BtnBai", "start_spdd", {"hetxu", "modalPanel_thieutu"}},
      {"BtnHoa", "vhtt", {"panelkhongcotu"}},
      {"BtnHeo", "start_CHRR", {"thongbaotu"}},
      {"BtnTim", "KNTT", {"thongbaotu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SceneHarness h;
    learning::recordAnswer(
        {.game = learning::kSpelling, .word = "cat", .meaning = "con mèo", .right = false});
    learning::recordAnswer(
        {.game = learning::kSpelling, .word = "river", .meaning = "dòng sông", .right = false});
    learning::chosenSource() = {};
    ASSERT_TRUE(h.load("Info"));
    h.step(2);
    h.click("OnTap");
    ASSERT_TRUE(h.stepUntilScene("Menu"));
    h.step(2);
    h.click(c.menuButton);
    ASSERT_TRUE(h.stepUntilScene(c.scene, 600));
    h.step(2);
    EXPECT_EQ(h.label("nguontu/Value"), "Ôn tập (2)");
    const engine::GameObject* choice = h.find("nguontu");
    ASSERT_NE(choice, nullptr);
    for (const char* name : c.notices) {
      const engine::GameObject* notice = h.findAny(name);
      ASSERT_NE(notice, nullptr) << name;
      EXPECT_LT(choice->siblingIndex(), notice->siblingIndex()) << name;
    }
    learning::chosenSource() = {};
  }
}
