// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's speed: stored by the settings panel's slider, used by every later utterance, tried
// with a test word when the slider is let go.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui.h"
#include "scene_harness.h"
#include "shell/speech_rate_setting.h"
#include "speech/fake_speech.h"
#include "speech/speech_rate.h"
#include "speech/text_to_speed_orun.h"

// NaN is the answer for text that is no usable rate, including a decimal comma and a number too
// large for a float. A carriage return at the end is accepted, so a line from a file with Windows
// line endings still reads as 0.75.
TEST(SpeechRateText, ReadsWhatItWritesAndRefusesTheRest) {
  EXPECT_EQ(speech_rate::rateText(0.5f), "0.5");
  EXPECT_EQ(speech_rate::rateText(0.75f), "0.75");
  EXPECT_EQ(speech_rate::rateText(1.0f), "1");
  EXPECT_FLOAT_EQ(speech_rate::parseRate("0.75\r"), 0.75f);
  for (const char* bad : {"", "fast", "0,5", "nan", "1e999"})
    EXPECT_TRUE(std::isnan(speech_rate::parseRate(bad))) << bad;
}

struct SpeechRateScene : ::testing::Test {
  SceneHarness h;
  // The journal is shared because the fake itself is handed over to the device layer; the test
  // keeps this end to read the calls.
  std::shared_ptr<FakeSpeech::Journal> speech = std::make_shared<FakeSpeech::Journal>();
  void SetUp() override {
    device::setSpeechEngine(std::make_unique<FakeSpeech>(FakeSpeech::Mode::Working, speech));
  }
  // The speech engine is set for the whole process, so it is taken out again before the next test.
  void TearDown() override { device::setSpeechEngine(nullptr); }
  engine::Slider& bar() {
    auto* o = h.findAny("SpeechRateBar");
    EXPECT_NE(o, nullptr);
    return *o->getComponent<engine::Slider>();
  }
};

TEST_F(SpeechRateScene, StartsAtTheGamesRateAndStoresWhatThePlayerSets) {
  ASSERT_TRUE(h.load("Info"));
  h.click("ActivePanel");
  h.step(2);
  EXPECT_FLOAT_EQ(bar().value(), speech_rate::kDefault);
  EXPECT_FALSE(h.appFileExists("thongtin/tocdodoc.txt"));  // showing it stores nothing
  bar().setValue(0.8f);
  EXPECT_EQ(h.readAppFile("thongtin/tocdodoc.txt"), "0.8\n");
  bar().setValue(5);  // clamped to the slider's range
  EXPECT_EQ(h.readAppFile("thongtin/tocdodoc.txt"), "1\n");

  // Every utterance made from now on uses it.
  TextToSpeed_Orun voice(h.engine());
  voice.speak("apple");
  EXPECT_EQ(speech->calls.back(), "say apple");
  // The rate is sent just before the word, so it is the entry before the last. The value 1.00 is
  // the clamped one that was stored, not the 5 that was asked for.
  EXPECT_EQ(speech->calls[speech->calls.size() - 2], "rate 1.00");
}

TEST_F(SpeechRateScene, LettingTheSliderGoSaysATestWordAtItsSpeed) {
  ASSERT_TRUE(h.load("Info"));
  h.click("ActivePanel");
  h.step(2);
  bar().setValue(0.3f);
  h.release("SpeechRateBar");
  // Exactly one word is recorded, so moving the slider says nothing and only letting go does.
  EXPECT_EQ(speech->spoken, std::vector<std::string>{SpeechRateSetting::kTestWord});
  EXPECT_EQ(speech->calls[speech->calls.size() - 2], "rate 0.30");
}

TEST_F(SpeechRateScene, AnUnreadableStoredRateFallsBackToTheDefault) {
  // Written before the scene loads, so the panel meets the bad text when it first reads the rate.
  h.writeAppFile("thongtin/tocdodoc.txt", "nhanh\n");
  ASSERT_TRUE(h.load("Info"));
  h.click("ActivePanel");
  h.step(2);
  EXPECT_FLOAT_EQ(bar().value(), speech_rate::kDefault);
  EXPECT_TRUE(h.logged("does not hold a number"));
}
