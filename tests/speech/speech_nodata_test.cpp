// espeak-ng without its voice data. A process of its own: espeak-ng is brought up once per
// process, and here it must never have been.

#include <gtest/gtest.h>

#include <filesystem>

#include "device/speech_service.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "speech/text_to_speed_orun.h"

// Points espeak-ng at a folder with no voice data and follows the failure outward: initialise()
// returns kError, synthesize() throws, and a wrapper built on the same service turns that throw
// into a log entry. No event may reach the backend's recorded audio.
TEST(EspeakWithoutData, InitialisationFailsQuietlyAndSpeechLogsAStackTrace) {
  engine::platformLog().setEcho(false);
  engine::platformLog().clear();
  const auto empty = std::filesystem::temp_directory_path() / "fernwick-no-espeak-data";
  std::filesystem::create_directories(empty);

  device::EspeakSpeech speech(empty.string());
  EXPECT_EQ(speech.initialise(), device::SpeechEngine::kError);
  EXPECT_FALSE(speech.isInitialised());
  EXPECT_TRUE(engine::platformLog().contains("Text to speech: no espeak-ng data in"));
  EXPECT_THROW(speech.synthesize("apple"), device::SpeechError);

  engine::HeadlessBackend backend;
  engine::SceneRegistry scenes;
  engine::Engine e(backend, scenes);
  TextToSpeed_Orun tts(e, speech);
  EXPECT_TRUE(engine::platformLog().contains("Fail text to speech!"));
  // speak() must swallow the SpeechError and leave a log entry as its only trace, so that the
  // caller goes on.
  EXPECT_NO_THROW(tts.speak("apple"));
  EXPECT_TRUE(engine::platformLog().contains("device::SpeechError: text to speech is not initialised"));
  EXPECT_TRUE(backend.recordedAudio().events().empty());
  std::filesystem::remove_all(empty);
}
