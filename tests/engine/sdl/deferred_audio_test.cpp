// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/headless/headless_backend.h"
#include "engine/sdl/deferred_audio.h"

using Kind = engine::SoundEvent::Kind;

// Checks that sound requests made before release() are held back from the device, while isPlaying
// already answers as if they had been carried out.
TEST(DeferredAudio, HoldsRequestsUntilTheFirstFrameThenPlaysThemInOrder) {
  engine::HeadlessAudio device;
  engine::sdl::DeferredAudio sound(device);
  sound.play(1, "sounds/music_loop.wav", 0.5f, true);
  sound.playOneShot(2, "sounds/click.wav", 1);
  EXPECT_TRUE(sound.isPlaying(1));
  sound.pause(1);
  EXPECT_FALSE(sound.isPlaying(1));
  sound.resume(1);
  sound.playSpeech(std::vector<std::int16_t>(10), 22050);
  EXPECT_TRUE(device.events().empty());

  sound.release();
  std::vector<Kind> kinds;
  for (auto& e : device.events()) kinds.push_back(e.kind);
  // Five requests give five events: the pause and the resume after it are both replayed, not
  // cancelled against each other.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::OneShot, Kind::Pause, Kind::Resume, Kind::Speech}));
  EXPECT_TRUE(sound.isPlaying(1));
  sound.stop(1);  // straight through once released
  EXPECT_EQ(device.events().back().kind, Kind::Stop);
  EXPECT_FALSE(sound.isPlaying(1));
}
