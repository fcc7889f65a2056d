// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "fake_speech.h"
#include "speech/demorun.h"
#include "speech/text_to_speed_orun.h"

namespace {

using Kind = engine::SoundEvent::Kind;

// Checks the speech wrapper against FakeSpeech, whose journal keeps the calls in order, so that
// settings and text can be compared exactly. Sounds handed to the platform are read back through
// speechEvents(), and messages through the platform log, which SetUp() clears because it is shared
// by the whole process. Without a runner of its own the wrapper makes the sound inside speak(), so
// results can be checked at once; the init status, by contrast, arrives on a later frame.
struct SpeechWrapper : ::testing::Test {
  engine::HeadlessBackend backend;
  engine::SceneRegistry scenes;
  std::unique_ptr<engine::Engine> eng;

  void SetUp() override {
    engine::platformLog().setEcho(false);
    engine::platformLog().setEnabled(true);
    engine::platformLog().clear();
    scenes.add("Empty", [](engine::Engine&) {});
    // The init status is addressed to an object whose name is literally "null", so the receiver
    // has to sit on one.
    scenes.add("WithReceiver",
               [](engine::Engine& e) { e.createObject("null").addComponent<TTSInitReceiver>(); });
    eng = std::make_unique<engine::Engine>(backend, scenes, 1);
  }
  // Takes out a service that a test installed for the whole process, so that it does not reach the
  // next test.
  void TearDown() override { device::setSpeechEngine(nullptr); }

  std::vector<engine::SoundEvent> speechEvents() const {
    std::vector<engine::SoundEvent> out;
    for (auto& ev : backend.recordedAudio().events())
      if (ev.kind == Kind::Speech || ev.kind == Kind::StopSpeech) out.push_back(ev);
    return out;
  }
  static std::size_t logCount(const std::string& text) { return engine::platformLog().count(text); }
};

// initialise comes once, from the constructor, while language, pitch and rate are sent again
// before each word. A setting changed on the service in between therefore cannot leak into the
// next utterance.
TEST_F(SpeechWrapper, EveryUtteranceSetsEnglishPitchAndSlowRateFirst) {
  FakeSpeech service;
  TextToSpeed_Orun tts(*eng, service);
  EXPECT_FLOAT_EQ(tts.speed(), 0.5f);
  tts.speak("apple");
  tts.speak("banana");
  const std::vector<std::string> expected = {
      "initialise",     "language en-us", "pitch 1.00", "rate 0.50",  "say apple",
      "language en-us", "pitch 1.00",     "rate 0.50",  "say banana",
  };
  EXPECT_EQ(service.journal->calls, expected);
  EXPECT_EQ(logCount("Khoi tao plugin text to speech ok!"), 1u);
}

TEST_F(SpeechWrapper, SecondUtteranceReplacesTheFirstOnTheSpeechChannel) {
  FakeSpeech service;
  TextToSpeed_Orun tts(*eng, service);
  tts.speak("apple");
  tts.speak("watermelon");
  // Two utterances handed over one after the other, not queued into one: the channel's
  // replace-on-play cuts the first off when the second starts.
  const auto events = speechEvents();
  // Exactly two events also means that no StopSpeech is sent when the sound is made within
  // speak(), unlike with the threaded runner.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, Kind::Speech);
  EXPECT_EQ(events[0].samples, std::string("apple").size());
  EXPECT_EQ(events[1].kind, Kind::Speech);
  EXPECT_EQ(events[1].samples, std::string("watermelon").size());
}

// Word and meaning together choose the phones. Only "đóng" adds an "as" line after the text; with
// "gần", or with no meaning, the service gets the word alone.
TEST_F(SpeechWrapper, AWordIsSaidInTheSenseOfItsMeaning) {
  FakeSpeech service;
  TextToSpeed_Orun tts(*eng, service);
  tts.speak("close", "đóng");
  tts.speak("close", "gần");  // an own word with another sense: the voice's own reading
  tts.speak("close");
  const std::vector<std::string> expected = {"say close", "as close k l ow1 z", "say close", "say close"};
  std::vector<std::string> said;
  // rfind() with position 0 can match only at the start, which makes it a prefix test.
  for (auto& c : service.journal->calls)
    if (c.rfind("say ", 0) == 0 || c.rfind("as ", 0) == 0) said.push_back(c);
  EXPECT_EQ(said, expected);
}

// An unbroken run of letters offers no space to cut at, so the cut falls on the limit itself.
TEST_F(SpeechWrapper, ALongTextIsCutBeforeItIsMade) {
  FakeSpeech service;
  TextToSpeed_Orun tts(*eng, service);
  tts.speak(std::string(100000, 'a'));
  ASSERT_EQ(service.journal->spoken.size(), 1u);
  EXPECT_EQ(service.journal->spoken[0].size(), TextToSpeed_Orun::kMaxSpokenCharacters);
}

// A text within the limit comes back whole. A longer one ends before the last space inside the
// limit, or at the limit if it has no space. In tenWords + "tail" the first 48 characters are nine
// words with their spaces (45) and "wor"; the last space is at index 44, so 44 characters stay.
TEST(SpokenPart, CutsAtTheLastSpaceWithinTheLimitAndNeverInsideACharacter) {
  const std::size_t max = TextToSpeed_Orun::kMaxSpokenCharacters;
  static_assert(TextToSpeed_Orun::kMaxSpokenCharacters == 48, "the cases below are written for 48");
  const std::string tenWords = "word word word word word word word word word word ";  // 50 characters
  const std::string a = "\xC3\xA1";                                                   // á, two bytes
  std::string accented;
  // The limit counts characters, not bytes: these 53 characters take 106 bytes and are cut to 48
  // characters in 96 bytes. Counting bytes would keep only 24 of them.
  for (std::size_t i = 0; i < max + 5; ++i) accented += a;
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {"", ""},
      {"apple", "apple"},
      {std::string(max, 'x'), std::string(max, 'x')},
      {std::string(max + 1, 'x'), std::string(max, 'x')},
      {tenWords + "tail", "word word word word word word word word word"},  // 44 characters
      {"Hello, my name is Lan. Nice to meet you. Goodbye!", "Hello, my name is Lan. Nice to meet you."},
      {accented, accented.substr(0, max * a.size())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    EXPECT_EQ(TextToSpeed_Orun::spokenPart(c.text), c.expected);
  }
}

TEST_F(SpeechWrapper, StoredSpeedIsUsedForLaterUtterances) {
  FakeSpeech service;
  TextToSpeed_Orun tts(*eng, service);
  tts.setSpeed(1.25f);
  tts.speak("pear");
  // Index 0 is initialise, 1 the language and 2 the pitch, so the first utterance's rate is at 3.
  EXPECT_EQ(service.journal->calls[3], "rate 1.25");
}

// A service that reports failure without throwing still gives a usable wrapper: the constructor
// logs the failure, and each speak() logs its own error and plays nothing.
TEST_F(SpeechWrapper, WithoutAServiceItLogsAndTheCallerGoesOn) {
  FakeSpeech service(FakeSpeech::Mode::NoService);
  TextToSpeed_Orun tts(*eng, service);
  EXPECT_EQ(logCount("Fail text to speech!"), 1u);
  EXPECT_EQ(logCount("Khoi tao plugin text to speech ok!"), 0u);

  EXPECT_NO_THROW(tts.speak("apple"));
  EXPECT_NO_THROW(tts.speak("apple"));
  EXPECT_TRUE(speechEvents().empty());
  // One stack trace per call, naming the error's type; nothing retried.
  EXPECT_EQ(logCount("device::SpeechError: no text-to-speech service on this device"), 2u);
  // The language is tried once per speak(), so two calls leave two entries; a retry inside a call
  // would show up as more.
  EXPECT_EQ(std::count(service.journal->calls.begin(), service.journal->calls.end(), "language en-us"), 2);
}

// An exception from initialise() is not caught by the constructor, so in this case no wrapper
// comes into being.
TEST_F(SpeechWrapper, AServiceThatThrowsOnInitialiseFailsTheConstruction) {
  FakeSpeech service(FakeSpeech::Mode::InitThrows);
  EXPECT_THROW(TextToSpeed_Orun(*eng, service), device::SpeechError);
}

// The status is 0 with a working service and -1 without one. If the scene has no object of that
// name, the message is dropped without a log line.
TEST_F(SpeechWrapper, InitStatusReachesAnObjectNamedNullOnALaterFrameOnly) {
  struct Case {
    const char* scene;
    FakeSpeech::Mode mode;
    const char* expectedLine;  // nullptr: nothing delivered
  };
  const Case cases[] = {
      {"WithReceiver", FakeSpeech::Mode::Working, "respone = 0"},
      {"WithReceiver", FakeSpeech::Mode::NoService, "respone = -1"},
      {"Empty", FakeSpeech::Mode::Working, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.mode == FakeSpeech::Mode::Working ? " up" : " down"));
    // Each row needs a clean log and a newly loaded scene, or the lines and the receiver of the
    // row before would count.
    engine::platformLog().clear();
    ASSERT_TRUE(eng->loadSceneNow(c.scene));
    FakeSpeech service(c.mode);
    TextToSpeed_Orun tts(*eng, service);
    EXPECT_EQ(logCount("respone = "), 0u) << "delivered while the constructor ran";
    // A second frame gives a repeated delivery the chance to show up in the counts below.
    eng->step();
    eng->step();
    if (c.expectedLine) {
      EXPECT_EQ(logCount(c.expectedLine), 1u);
      // Counting the bare prefix rules out a further line with another status.
      EXPECT_EQ(logCount("respone = "), 1u);
    } else {
      EXPECT_EQ(logCount("respone = "), 0u);
    }
    // The delivery is made once and leaves nothing behind.
    EXPECT_EQ(eng->find("TextToSpeechInit"), nullptr);
  }
}

// The status is not read as a number: "ready" passes through just like "0". The call is static and
// needs no wrapper.
TEST_F(SpeechWrapper, StatusTextIsLoggedAsItCame) {
  for (const char* text : {"0", "-1", "ready"}) {
    TextToSpeed_Orun::OnTTSInit(text);
    EXPECT_TRUE(engine::platformLog().contains(std::string("respone = ") + text));
  }
}

// destroy() shuts down the service itself, not just the wrapper, so anything else that shares this
// service loses its voice too.
TEST_F(SpeechWrapper, DestroyShutsTheServiceDown) {
  FakeSpeech service;
  TextToSpeed_Orun tts(*eng, service);
  tts.destroy();
  EXPECT_FALSE(service.isInitialised());
  EXPECT_EQ(service.journal->calls.back(), "shutdown");
}

TEST_F(SpeechWrapper, DemoMakesItsWrapperAtStartAndTalksOnRequest) {
  auto owned = std::make_unique<FakeSpeech>();
  // Taken before the move, which leaves owned empty; the test can then go on reading the journal
  // while the device layer owns the service.
  auto journal = owned->journal;
  device::setSpeechEngine(std::move(owned));
  scenes.add("Demo", [](engine::Engine& e) { e.createObject("Demo").addComponent<demorun>(); });
  ASSERT_TRUE(eng->loadSceneNow("Demo"));
  auto* demo = eng->find("Demo")->getComponent<demorun>();
  demo->callMethod("talk");  // before start: no wrapper yet, nothing said
  EXPECT_TRUE(journal->spoken.empty());
  // The component starts on this first frame and makes its wrapper there, from the service
  // installed above.
  eng->step();
  EXPECT_TRUE(demo->tts.has_value());
  EXPECT_TRUE(demo->callMethod("talk"));
  ASSERT_EQ(journal->spoken.size(), 1u);
  EXPECT_EQ(journal->spoken[0], demorun::kGreeting);
  EXPECT_EQ(speechEvents().size(), 1u);
}

}  // namespace
