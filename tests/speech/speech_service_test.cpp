// The espeak-ng service itself, with the voice data installed on this machine.

#include <gtest/gtest.h>

#include "device/speech_service.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "speech/text_to_speed_orun.h"

namespace {

// Runs the real espeak-ng voice through the service and measures speech by its number of samples.
// The fixture brings the service up before each test, and samplesAt() applies language, pitch and
// rate before it speaks. Two tests do without the fixture: one checks how pitch and rate turn into
// espeak-ng's own values, the other follows a phrase from the wrapper to the recorded speech
// event.
struct Espeak : ::testing::Test {
  device::EspeakSpeech speech;
  void SetUp() override {
    engine::platformLog().setEcho(false);
    ASSERT_EQ(speech.initialise(), device::SpeechEngine::kSuccess);
    ASSERT_TRUE(speech.isInitialised());
  }
  // Sets language, pitch and rate on every call, so a count does not depend on what an earlier
  // call left behind.
  std::size_t samplesAt(float rate, const std::string& text) {
    speech.setLanguage("en-us");
    speech.setPitch(1.0f);
    speech.setSpeechRate(rate);
    return speech.synthesize(text).samples.size();
  }
};

TEST_F(Espeak, SynthesizesMonoSamplesInMemory) {
  speech.setLanguage("en-us");
  const auto audio = speech.synthesize("apple");
  EXPECT_EQ(audio.sampleRate, 22050);
  EXPECT_GT(audio.samples.size(), 2205u);  // more than a tenth of a second
  // A buffer of the right length could still be silence, so at least one sample must differ from
  // zero.
  EXPECT_TRUE(std::any_of(audio.samples.begin(), audio.samples.end(), [](std::int16_t s) { return s != 0; }));
}

TEST_F(Espeak, HalfRateTakesLongerThanNormal) {
  const auto slow = samplesAt(0.5f, "the quick brown fox jumps over the lazy dog");
  const auto normal = samplesAt(1.0f, "the quick brown fox jumps over the lazy dog");
  // Rate 1.0 becomes 175 and 0.5 becomes 87, so about twice the length is due. The bound asks for
  // half as much again, which leaves room for parts that do not stretch evenly.
  EXPECT_GT(slow, normal + normal / 2);
  // Settings are taken again for every utterance: back at half rate, the length is back too
  // (espeak-ng's output varies by a few samples from one call to the next).
  const auto again = samplesAt(0.5f, "the quick brown fox jumps over the lazy dog");
  EXPECT_NEAR(static_cast<double>(again), static_cast<double>(slow), slow / 100.0);
}

TEST_F(Espeak, InitialisingAgainKeepsTheServiceUp) {
  EXPECT_EQ(speech.initialise(), device::SpeechEngine::kSuccess);
  // A second object in the same process must also report success, and the first must still be able
  // to speak afterwards.
  device::EspeakSpeech another;
  EXPECT_EQ(another.initialise(), device::SpeechEngine::kSuccess);
  EXPECT_GT(samplesAt(1.0f, "pear"), 0u);
}

// Once shut down, the service throws from a setter as well as from synthesize(), so a lost setting
// cannot pass unnoticed. initialise() brings it back within the same process.
TEST_F(Espeak, AfterShutdownSpeechFailsUntilInitialisedAgain) {
  speech.shutdown();
  EXPECT_FALSE(speech.isInitialised());
  EXPECT_THROW(speech.synthesize("apple"), device::SpeechError);
  EXPECT_THROW(speech.setLanguage("en-us"), device::SpeechError);
  ASSERT_EQ(speech.initialise(), device::SpeechEngine::kSuccess);
  EXPECT_GT(samplesAt(1.0f, "apple"), 0u);
}

TEST_F(Espeak, UnknownLanguageIsAnError) {
  EXPECT_THROW(speech.setLanguage("xx-nowhere"), device::SpeechError);
  // The refused language must not spoil the service: a known one is accepted straight after.
  EXPECT_NO_THROW(speech.setLanguage("en"));
}

TEST_F(Espeak, EmptyAndAccentedTextDoNotFail) {
  speech.setLanguage("en-us");
  EXPECT_NO_THROW(speech.synthesize(""));
  // C3 A9 and C3 AF are the UTF-8 bytes of é and ï.
  EXPECT_NO_THROW(speech.synthesize("caf\xC3\xA9 na\xC3\xAFve"));
}

// Pitch is 50 times the input, held within 0 to 100; rate is 175 times the input, held within 80
// to 450. For 0.5 the rate is 87.5, cut to 87; for 10 it is 1750, held at 450. The row with 1e30
// needs the limit applied before the conversion to int, which cannot hold such a number.
TEST(EspeakScale, PitchAndRateMapOntoEspeakValues) {
  struct Case {
    float in;
    int pitch, rate;
  };
  const Case cases[] = {
      {1.0f, 50, 175}, {0.5f, 25, 87},    {2.0f, 100, 350},  {0.0f, 0, 80},
      {-3.0f, 0, 80},  {10.0f, 100, 450}, {1e30f, 100, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(device::EspeakSpeech::pitchValue(c.in), c.pitch);
    EXPECT_EQ(device::EspeakSpeech::rateValue(c.in), c.rate);
  }
  // Input that is not finite gets the value of 1.0: NaN gives pitch 50, and infinity gives rate
  // 175, not the upper limit of 450.
  EXPECT_EQ(device::EspeakSpeech::pitchValue(std::numeric_limits<float>::quiet_NaN()), 50);
  EXPECT_EQ(device::EspeakSpeech::rateValue(std::numeric_limits<float>::infinity()), 175);
}

// The wrapper is given the engine alone, no service and no runner. The event is recorded by the
// time speak() returns, without a frame being stepped.
TEST(EspeakWrapper, SpeaksThroughThePlatformsSpeechChannel) {
  engine::platformLog().setEcho(false);
  engine::HeadlessBackend backend;
  engine::SceneRegistry scenes;
  engine::Engine e(backend, scenes);
  TextToSpeed_Orun tts(e);
  tts.speak("abc def gh");
  const auto& events = backend.recordedAudio().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, engine::SoundEvent::Kind::Speech);
  EXPECT_GT(events[0].samples, 22050u / 2);  // three short words at half rate
}

}  // namespace
