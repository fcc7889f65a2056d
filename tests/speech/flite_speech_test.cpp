// SPDX-License-Identifier: GPL-3.0-or-later
// The flite service itself, with the voice installed on this machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "device/speech_service.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "speech/heteronyms.h"
#include "speech/text_to_speed_orun.h"
#include "speech/wav_file.h"

namespace {

struct Flite : ::testing::Test {
  device::FliteSpeech speech;
  void SetUp() override {
    engine::platformLog().setEcho(false);
    ASSERT_EQ(speech.initialise(), device::SpeechEngine::kSuccess) << speech.failure();
    ASSERT_TRUE(speech.isInitialised());
    speech.setLanguage("en-us");
    speech.setPitch(1.0f);
    speech.setSpeechRate(1.0f);
  }
  std::size_t samplesAt(float rate, const std::string& text) {
    speech.setSpeechRate(rate);
    return speech.synthesize(text).samples.size();
  }
  // The phones without the pauses around the utterance, as one text.
  std::string spoken(const std::string& text, const std::vector<device::Pronunciation>& lexicon = {}) {
    std::string out;
    for (const std::string& p : speech.phones(text, lexicon))
      if (p != "pau") out += (out.empty() ? "" : " ") + p;
    return out;
  }
};

TEST_F(Flite, SynthesizesMonoSamplesInMemory) {
  const auto audio = speech.synthesize("apple");
  EXPECT_EQ(audio.sampleRate, 16000);
  EXPECT_GT(audio.samples.size(), 1600u);  // more than a tenth of a second
  EXPECT_TRUE(std::any_of(audio.samples.begin(), audio.samples.end(), [](std::int16_t s) { return s != 0; }));
}

TEST_F(Flite, EveryRateOfTheSettingGivesItsOwnLengthAndSettingsAreTakenAgain) {
  const std::string text = "the quick brown fox jumps over the lazy dog";
  std::vector<std::size_t> lengths;
  for (float rate : {0.3f, 0.4f, 0.5f, 0.75f, 1.0f}) lengths.push_back(samplesAt(rate, text));
  EXPECT_TRUE(std::is_sorted(lengths.rbegin(), lengths.rend()));
  EXPECT_EQ(std::adjacent_find(lengths.begin(), lengths.end()), lengths.end()) << "two rates sound alike";
  // Half the rate holds each sound about 1.5 times as long (pauses excepted).
  EXPECT_NEAR(static_cast<double>(lengths[2]) / lengths[4], 1.5, 0.15);
  // Back at rate 0.3 the length is back too.
  EXPECT_EQ(samplesAt(0.3f, text), lengths[0]);
}

TEST(FliteScale, RateMapsOntoTheDurationStretch) {
  struct Case {
    float rate, stretch;
  };
  const Case cases[] = {
      {1.0f, 1.0f},
      {0.5f, 1.5f},
      {0.3f, 2.02f},
      {2.0f, 0.667f},
      {0.0f, 1.0f},
      {-3.0f, 1.0f},
      {0.01f, 3.85f},
      {1e30f, 0.26f},
      {std::numeric_limits<float>::quiet_NaN(), 1.0f},
      {std::numeric_limits<float>::infinity(), 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_NEAR(device::FliteSpeech::durationStretch(c.rate), c.stretch, 0.01);
  }
}

TEST_F(Flite, EachHeteronymOfTheListIsSaidInTheSenseShown) {
  ASSERT_EQ(speech::heteronyms().size(), 21u);
  for (const speech::Heteronym& h : speech::heteronyms()) {
    SCOPED_TRACE(h.word);
    std::string expected;
    for (const char* c = h.phones; *c; ++c)
      if (!std::isdigit(static_cast<unsigned char>(*c))) expected += *c;
    EXPECT_EQ(spoken(h.word, speech::pronunciationsFor(h.word, h.meaning)), expected);
  }
}

TEST_F(Flite, APronunciationHoldsForItsUtteranceOnly) {
  const std::string own = spoken("close");
  ASSERT_EQ(own, "k l ow s");  // the voice's own reading, "near"
  EXPECT_EQ(spoken("close", speech::pronunciationsFor("close", "đóng")), "k l ow z");
  EXPECT_EQ(spoken("close"), own);
  // In a sentence too, and whatever the letter case.
  EXPECT_EQ(spoken("Close the door", speech::pronunciationsFor("close", "đóng")), "k l ow z dh ax d ao r");
  // Another meaning (an own word) is said as the voice reads it, and so is a word that the voice
  // reads by context.
  EXPECT_EQ(spoken("close", speech::pronunciationsFor("close", "gần")), own);
  EXPECT_EQ(spoken("read", speech::pronunciationsFor("read", "đọc")), "r iy d");
  EXPECT_EQ(spoken("read"), "r eh d");
}

// Kilobytes of flite's libraries that are in this process's memory now (from /proc/self/smaps).
long fliteResidentKb() {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool flite = false;
  long kb = 0;
  while (std::getline(smaps, line)) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(' ') < 40 &&
        line.find('-') < line.find(' '))
      flite = line.find("libflite") != std::string::npos;

    else if (flite && line.rfind("Rss:", 0) == 0)
      kb += std::stol(line.substr(4));
  }
  return kb;
}

// At rest between utterances the voice's tables leave the process's memory, and the next
// utterance, which reads them again, says what it said before (the same phones, as long; flite's
// samples themselves differ a little from one utterance to the next).
TEST_F(Flite, AtRestTheVoiceLeavesMemoryAndSpeaksTheSameAfter) {
  const auto before = speech.synthesize("apple");
  const std::string phones = spoken("apple");
  const long speaking = fliteResidentKb();
  speech.rest();
  const long resting = fliteResidentKb();
  EXPECT_GT(speaking, 1024) << "a word was just said: the voice was in memory";
  EXPECT_LT(resting, speaking / 2);
  const auto after = speech.synthesize("apple");
  EXPECT_EQ(after.samples.size(), before.samples.size());
  EXPECT_EQ(after.sampleRate, before.sampleRate);
  EXPECT_EQ(spoken("apple"), phones);
  speech.rest();
  EXPECT_EQ(spoken("apple"), phones);
}

TEST_F(Flite, InitialisingAgainKeepsTheServiceUp) {
  EXPECT_EQ(speech.initialise(), device::SpeechEngine::kSuccess);
  device::FliteSpeech another;
  EXPECT_EQ(another.initialise(), device::SpeechEngine::kSuccess);
  EXPECT_GT(samplesAt(1.0f, "pear"), 0u);
}

TEST_F(Flite, AfterShutdownSpeechFailsUntilInitialisedAgain) {
  speech.shutdown();
  EXPECT_FALSE(speech.isInitialised());
  EXPECT_THROW(speech.synthesize("apple"), device::SpeechError);
  EXPECT_THROW(speech.setLanguage("en-us"), device::SpeechError);
  ASSERT_EQ(speech.initialise(), device::SpeechEngine::kSuccess);
  EXPECT_GT(samplesAt(1.0f, "apple"), 0u);
}

TEST_F(Flite, OnlyEnglishTagsAreTaken) {
  for (const char* tag : {"en", "en-us", "EN-GB", "en_US"}) EXPECT_NO_THROW(speech.setLanguage(tag)) << tag;
  for (const char* tag : {"vi", "fr-fr", "eng", "", "e"})
    EXPECT_THROW(speech.setLanguage(tag), device::SpeechError) << tag;
}

TEST_F(Flite, AwkwardTextDoesNotFail) {
  for (const char* text :
       {"", " ", "caf\xC3\xA9 na\xC3\xAFve", "ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t", "\xFF\xFE bad bytes",
        "$1,000,000,000,000,000,000,000", "a\tb\nc", "!!!???", "12:30 3/4 1e9", "o'clock hard-working"}) {
    SCOPED_TRACE(text);
    EXPECT_NO_THROW(speech.synthesize(text));
  }
}

TEST(FliteVoices, AnUnknownVoiceFailsQuietlyWithItsReason) {
  device::FliteSpeech speech("cmu_us_nobody");
  EXPECT_EQ(speech.initialise(), device::SpeechEngine::kError);
  EXPECT_FALSE(speech.isInitialised());
  EXPECT_NE(speech.failure().find("cmu_us_nobody"), std::string::npos) << speech.failure();
  EXPECT_THROW(speech.synthesize("apple"), device::SpeechError);
}

TEST(FliteWav, TheFileHoldsTheSamplesAsPcm) {
  device::SpeechAudio audio{{0, 1, -1, 32767, -32768}, 16000};
  const auto bytes = speech::wavBytes(audio);
  ASSERT_EQ(bytes.size(), 44u + 10u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  auto u32 = [&](std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  };
  EXPECT_EQ(u32(4), 46u);          // the rest of the file
  EXPECT_EQ(u32(24), 16000u);      // samples a second
  EXPECT_EQ(u32(40), 10u);         // data bytes
  EXPECT_EQ(bytes[44 + 6], 0xFF);  // 32767, little-endian
  EXPECT_EQ(bytes[44 + 7], 0x7F);
  EXPECT_EQ(bytes[44 + 9], 0x80);  // -32768
}

TEST(FliteWrapper, SpeaksThroughThePlatformsSpeechChannel) {
  engine::platformLog().setEcho(false);
  engine::HeadlessBackend backend;
  engine::SceneRegistry scenes;
  engine::Engine e(backend, scenes);
  TextToSpeed_Orun tts(e);
  tts.speak("abc def gh");
  const auto& events = backend.recordedAudio().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, engine::SoundEvent::Kind::Speech);
  EXPECT_GT(events[0].samples, 16000u / 2);  // three short words at the slow default rate
}

}  // namespace
