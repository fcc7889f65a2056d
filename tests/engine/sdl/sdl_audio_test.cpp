// SPDX-License-Identifier: GPL-3.0-or-later
// Sound through SDL2_mixer on SDL's dummy audio driver: channels per source, one-shots that play
// out, speech on its own channel, and nothing that crashes when a clip or the device is missing.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/sdl/sdl_audio.h"
#include "sdl_fixture.h"

namespace {

using engine::sdl::SdlAudio;
using namespace sdltest;

// A 16-bit mono PCM WAV file of a quiet tone.
std::string wav(double seconds, int rate = 22050) {
  // The product is cut to whole frames: 30 s at 22050 gives 661500 frames, hence 1323000 data
  // bytes, as each frame is one two-byte sample.
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::string out;
  // Shifting the low byte out first gives the little-endian order WAV asks for, whatever the
  // host's own byte order.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&](std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
  };
  out += "RIFF";
  // The RIFF size leaves out the eight bytes up to and including itself: 4 for "WAVE", 24 for the
  // format chunk and 8 for the data header make 36, then the samples.
  u32(36 + frames * 2);
  out += "WAVEfmt ";
  // A plain PCM format chunk is 16 bytes long; the two ones after it are the PCM tag and the
  // single channel.
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, which must agree with the two-byte frame and the 16 bits written next.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(frames * 2);
  // The peak of 1000 out of 32767 keeps the tone quiet. Each sample becomes signed before
  // unsigned, because turning a negative double straight into an unsigned type is undefined.
  for (std::uint32_t i = 0; i < frames; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(1000 * std::sin(i * 0.05))));
  return out;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive the object; the tests pass
  // literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv runs, as that call may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  // A variable that was not set before is removed again, rather than left behind as an empty one.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Both clips last far longer than a test, so a sound found silent was stopped or never started,
// and did not just run out. That goes for the 20-second click too.
class SdlAudioTest : public SdlTest {
 protected:
  // The base set-up must still run, since it empties the log whose lines these tests count.
  void SetUp() override {
    SdlTest::SetUp();
    assets_.write("sounds/long.wav", wav(30));
    assets_.write("sounds/click.wav", wav(20));
  }
};

// A paused source must report that it is not playing. Mix_Playing still counts a paused channel as
// playing, so isPlaying cannot rest on that call alone.
TEST_F(SdlAudioTest, SourcePlaysPausesResumesAndStops) {
  SdlAudio audio(assets_.root());
  ASSERT_TRUE(audio.ready());
  EXPECT_FALSE(audio.isPlaying(1));
  audio.play(1, "sounds/long.wav", 0.5f, true);
  EXPECT_TRUE(audio.isPlaying(1));
  EXPECT_FALSE(audio.isPlaying(2));
  audio.pause(1);
  EXPECT_FALSE(audio.isPlaying(1));
  audio.resume(1);
  EXPECT_TRUE(audio.isPlaying(1));
  audio.setVolume(1, 0.25f);
  audio.stop(1);
  EXPECT_FALSE(audio.isPlaying(1));
  // Asking for channel -1 counts the busy channels of the whole mixer, so this shows that the
  // sound really halted and was not merely forgotten by its source.
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// The test does not know which channel a source got, so it looks for the volumes: 0.25 of 128 is
// 32 and 0.5 of 128 is 64.
TEST_F(SdlAudioTest, VolumeReachesTheSourcesChannel) {
  SdlAudio audio(assets_.root());
  audio.play(1, "sounds/long.wav", 1.0f, false);
  audio.play(2, "sounds/long.wav", 0.5f, false);
  audio.setVolume(1, 0.25f);
  int quarter = 0, half = 0;
  // An argument of -1 reads the number of channels without changing it, just as it reads the
  // volume below.
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
    // An idle channel may still hold some volume from before and must not be counted.
    if (!Mix_Playing(ch)) continue;
    if (Mix_Volume(ch, -1) == 32) ++quarter;
    if (Mix_Volume(ch, -1) == 64) ++half;
  }
  EXPECT_EQ(quarter, 1);
  EXPECT_EQ(half, 1);
}

// The second call names another clip for the same source; a count of one shows that the first clip
// gave way instead of playing along.
TEST_F(SdlAudioTest, PlayingAgainRestartsOnTheSameChannel) {
  SdlAudio audio(assets_.root());
  audio.play(1, "sounds/long.wav", 1, false);
  audio.play(1, "sounds/click.wav", 1, false);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(audio.isPlaying(1));
}

// The looping clip and two one-shots make three busy channels, and stopping the source may take
// away only the clip.
TEST_F(SdlAudioTest, OneShotPlaysOutWhenItsSourceStops) {
  SdlAudio audio(assets_.root());
  audio.play(1, "sounds/long.wav", 1, true);
  audio.playOneShot(1, "sounds/click.wav", 0.5f);
  audio.playOneShot(1, "sounds/click.wav", 0.5f);
  EXPECT_EQ(Mix_Playing(-1), 3);
  audio.stop(1);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_FALSE(audio.isPlaying(1)) << "one-shots are not the source's clip";
}

// SDL_mixer starts with eight channels, so 40 clips and 10 one-shots fit only if the pool grows.
// The last loop checks that no earlier clip lost its channel to a later one.
TEST_F(SdlAudioTest, ManySoundsAtOnceGetMoreChannels) {
  SdlAudio audio(assets_.root());
  for (engine::SourceId s = 1; s <= 40; ++s) audio.play(s, "sounds/long.wav", 1, true);
  for (int i = 0; i < 10; ++i) audio.playOneShot(1, "sounds/click.wav", 1);
  EXPECT_EQ(Mix_Playing(-1), 50);
  for (engine::SourceId s = 1; s <= 40; ++s) EXPECT_TRUE(audio.isPlaying(s)) << s;
}

// Six requests for the same missing file, from two sources and through both ways of playing, must
// leave a single log line.
TEST_F(SdlAudioTest, MissingClipIsLoggedOnceAndNothingPlays) {
  SdlAudio audio(assets_.root());
  for (int i = 0; i < 3; ++i) {
    audio.play(1, "sounds/none.wav", 1, false);
    audio.playOneShot(2, "sounds/none.wav", 1);
  }
  // A name that climbs out of the asset folder gets its own line and no sound.
  audio.play(3, "../escape.wav", 1, false);
  EXPECT_EQ(engine::platformLog().count("sounds/none.wav"), 1u);
  EXPECT_EQ(engine::platformLog().count("../escape.wav"), 1u);
  EXPECT_FALSE(audio.isPlaying(1));
  EXPECT_EQ(Mix_Playing(-1), 0);
  // Calls on sources that never played are harmless.
  audio.pause(9);
  audio.resume(9);
  audio.stop(9);
  audio.setVolume(9, 0.5f);
}

TEST_F(SdlAudioTest, SpeechPlaysOnItsOwnChannelAndANewUtteranceReplacesTheOld) {
  SdlAudio audio(assets_.root());
  audio.play(1, "sounds/long.wav", 1, true);
  // Five seconds of samples, so the first utterance is still sounding when the second one arrives.
  std::vector<std::int16_t> samples(22050 * 5, 1200);
  audio.playSpeech(samples, 22050);
  EXPECT_TRUE(Mix_Playing(SdlAudio::kSpeechChannel));
  // This vector is a temporary that dies at the end of the statement while the speech goes on, so
  // the player needs samples that outlive it. The changed rate also shows that each utterance
  // brings its own.
  audio.playSpeech(std::vector<std::int16_t>(16000 * 5, -800), 16000);
  EXPECT_TRUE(Mix_Playing(SdlAudio::kSpeechChannel));
  EXPECT_EQ(Mix_Playing(-1), 2) << "one utterance and the source's clip";
  audio.stopSpeech();
  EXPECT_FALSE(Mix_Playing(SdlAudio::kSpeechChannel));
  EXPECT_TRUE(audio.isPlaying(1));
  // Nothing to say, or a broken rate: no sound, no crash.
  audio.playSpeech({}, 22050);
  audio.playSpeech(samples, 0);
  audio.playSpeech(samples, -5);
  EXPECT_FALSE(Mix_Playing(SdlAudio::kSpeechChannel));
}

TEST_F(SdlAudioTest, WithoutADeviceTheDummyDriverTakesOver) {
  // Declared before the audio object, so the bad driver name is in place for the opening and is
  // put back only after the audio object is destroyed.
  ScopedEnv env("SDL_AUDIODRIVER", "no-such-driver");
  SdlAudio audio(assets_.root());
  ASSERT_TRUE(audio.ready());
  EXPECT_EQ(audio.driverName(), "dummy");
  EXPECT_TRUE(engine::platformLog().contains("dummy driver"));
  audio.play(1, "sounds/long.wav", 1, false);
  EXPECT_TRUE(audio.isPlaying(1));
}

// Here the calls go through the backend's general audio interface instead of a directly built
// SdlAudio.
TEST_F(SdlAudioTest, BackendAudioCallsNeverCrash) {
  auto& backend = open();
  engine::AudioOut& audio = backend.audio();
  audio.play(1, "sounds/long.wav", 1, true);
  audio.playOneShot(1, "sounds/click.wav", 1);
  audio.playSpeech(std::vector<std::int16_t>(2205, 100), 22050);
  // No frame has been rendered yet, but the source must already count as playing.
  EXPECT_TRUE(audio.isPlaying(1));
  audio.stop(1);
  audio.stopSpeech();
  // The second stop finds no speech left and must do nothing.
  audio.stopSpeech();
}

TEST_F(SdlAudioTest, OpensOnAThreadOfItsOwnAndLogsOnTheCallersThread) {
  ScopedEnv env("SDL_AUDIODRIVER", "no-such-driver");
  SdlAudio audio(assets_.root());
  audio.startOpening();
  while (!audio.openFinished()) std::this_thread::yield();
  // Checked right after openFinished turns true and before any other audio call, so the line must
  // have been handed over by then.
  EXPECT_TRUE(engine::platformLog().contains("dummy driver")) << "the opening thread's line reaches the log";
  ASSERT_TRUE(audio.ready());
  audio.play(1, "sounds/long.wav", 1, false);
  EXPECT_TRUE(audio.isPlaying(1));
}

// A call that needs the device while the opening thread works waits for it: never a second opening.
TEST_F(SdlAudioTest, ACallWhileTheDeviceOpensWaitsForTheOpeningThread) {
  SdlAudio audio(assets_.root());
  audio.startOpening();
  // Nothing polls openFinished first, so ready itself has to block until the opening is over; the
  // next line then holds at once.
  ASSERT_TRUE(audio.ready());
  EXPECT_TRUE(audio.openFinished());
  audio.play(1, "sounds/long.wav", 1, false);
  EXPECT_TRUE(audio.isPlaying(1));
}

// A sound asked for before the first frame starts once the device, opened after that frame
// without holding it up, is ready.
TEST_F(SdlAudioTest, ASoundAskedForBeforeTheFirstFrameStartsOnceTheDeviceIsOpen) {
  auto& backend = open();
  backend.audio().play(1, "sounds/long.wav", 1, true);
  // Ending a frame in which nothing was rendered must not set off the opening.
  backend.endFrame();
  EXPECT_FALSE(backend.soundReady()) << "nothing opens before a frame is drawn";
  backend.render({});
  // The mixer may not be touched here while it opens.
  for (int frame = 0; frame < 1000000 && !backend.soundReady(); ++frame) {
    // The frame ends keep coming as in a real main loop while the device opens. The limit on the
    // loop turns an opening that never finishes into a failed assertion instead of a hang.
    backend.endFrame();
    std::this_thread::yield();
  }
  ASSERT_TRUE(backend.soundReady());
  // The mixer is asked directly only now that the device is ready; the one busy channel is the
  // clip requested before the first frame.
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(backend.audio().isPlaying(1));
}

// Values are held to 0 to 1 and scaled by 128, so 0.5 gives 64, -1 gives 0 and 7 gives 128.
TEST(MixerVolume, MapsZeroToOneOntoTheMixerRange) {
  using engine::sdl::mixerVolume;
  EXPECT_EQ(mixerVolume(0), 0);
  EXPECT_EQ(mixerVolume(1), MIX_MAX_VOLUME);
  EXPECT_EQ(mixerVolume(0.5f), 64);
  EXPECT_EQ(mixerVolume(-1), 0);
  EXPECT_EQ(mixerVolume(7), MIX_MAX_VOLUME);
  // NaN fails every comparison, so a plain clamp would let it through to the integer conversion,
  // where the result is undefined.
  EXPECT_EQ(mixerVolume(std::nanf("")), 0);
}

}  // namespace
