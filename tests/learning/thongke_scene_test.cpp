// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics screen on the headless back-end: its figures, its empty state, its speakers
// and its ways out.

#include <gtest/gtest.h>

#include <ctime>

#include "learning/bang_thong_ke.h"
#include "learning/learning_record.h"
#include "scene_harness.h"
#include "speech/fake_speech.h"

namespace {

struct ThongKeScene : ::testing::Test {
  SceneHarness h;
  std::shared_ptr<FakeSpeech::Journal> speech = std::make_shared<FakeSpeech::Journal>();
  void SetUp() override {
    device::setSpeechEngine(std::make_unique<FakeSpeech>(FakeSpeech::Mode::Working, speech));
  }
  void TearDown() override { device::setSpeechEngine(nullptr); }
  void answer(const char* word, const char* meaning, bool right, int daysBack = 0) {
    learning::recordAnswer(
        {learning::kPigQuiz, word, meaning, right, "", std::time(nullptr) - daysBack * 86400});
  }
};

}  // namespace

TEST_F(ThongKeScene, AnEmptyRecordShowsTheEmptyStateAndLeadsToTheGames) {
  ASSERT_TRUE(h.load("ThongKe"));
  h.step(2);
  EXPECT_TRUE(h.visible("trong"));
  EXPECT_FALSE(h.visible("noidung"));
  h.click("MenuGame");
  EXPECT_TRUE(h.stepUntilScene("Menu"));
}

TEST_F(ThongKeScene, FiguresBarsAndMissedWordsComeFromTheRecord) {
  answer("river", "dòng sông", false);
  answer("river", "dòng sông", false, 1);
  answer("river", "dòng sông", true, 1);
  answer("sun", "mặt trời", true);
  ASSERT_TRUE(h.load("ThongKe"));
  h.step(1);  // the first frame is drawn before the record is read
  EXPECT_EQ(h.label("tongcau"), "…");
  EXPECT_FALSE(h.visible("trong"));
  h.step(1);
  EXPECT_FALSE(h.visible("trong"));
  EXPECT_EQ(h.label("tongcau"), "4");
  EXPECT_EQ(h.label("tuluyen"), "2");
  EXPECT_EQ(h.label("tuthuoc"), "0");
  EXPECT_EQ(h.label("truccao"), "2");  // the busiest day had two answers
  EXPECT_EQ(h.label("tilegame2"), "50% (2/4)");
  EXPECT_EQ(h.label("tilegame0"), "chưa chơi");
  EXPECT_EQ(h.label("tusai0/Word"), "river");
  EXPECT_EQ(h.label("tusai0/Meaning"), "dòng sông");
  EXPECT_EQ(h.label("tusai0/Misses"), "sai 2");
  EXPECT_FALSE(h.visible("tusai1"));  // only one word was ever missed
  // Today: one right (sun) over one wrong (river), each half of the chart's height.
  auto* right = h.find("cotdung13");
  auto* wrong = h.find("cotsai13");
  ASSERT_TRUE(right && wrong);
  EXPECT_FLOAT_EQ(right->transform().size().y, BangThongKe::kChartHeight / 2);
  EXPECT_FLOAT_EQ(wrong->transform().localPosition().y - wrong->transform().size().y / 2,
                  BangThongKe::kChartBase + BangThongKe::kChartHeight / 2);
}

TEST_F(ThongKeScene, ASpeakerSaysItsWordAndTheHomeButtonLeads) {
  answer("weather", "thời tiết", false);
  ASSERT_TRUE(h.load("ThongKe"));
  h.step(2);
  h.click("tusai0/doc0");
  h.step(2);
  EXPECT_EQ(speech->spoken, std::vector<std::string>{"weather"});
  h.click("LoadSceneInfo");
  EXPECT_TRUE(h.stepUntilScene("Info"));
}
