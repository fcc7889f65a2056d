// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "sound_recipes.h"
#include "wav_file.h"

namespace soundgen {

// Found by GoogleTest through argument-dependent lookup, so failures name the sound.
void PrintTo(const SoundRecipe& recipe, std::ostream* out) { *out << recipe.fileName; }

namespace {

// The top byte is widened to unsigned before the shift, because a byte of 0x80 or more moved up 24
// places as a plain int would reach the sign bit.
std::uint32_t readU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t readU16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(WavFile, HeaderDescribesSixteenBitMonoAndSamplesAreLittleEndian) {
  const std::vector<std::int16_t> pcm = {0, 1, -1, 32767, -32768};
  const auto bytes = encodeWav(pcm, 44100);
  // Five samples of two bytes after a 44-byte header give 54 bytes, so the RIFF size field, which
  // leaves out its own first 8 bytes, must read 46.
  ASSERT_EQ(bytes.size(), 44u + 2 * pcm.size());
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(readU32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(readU16(bytes, 20), 1);  // PCM
  EXPECT_EQ(readU16(bytes, 22), 1);  // mono
  EXPECT_EQ(readU32(bytes, 24), 44100u);
  // Bytes per second: 44100 samples of 2 bytes on one channel.
  EXPECT_EQ(readU32(bytes, 28), 88200u);
  EXPECT_EQ(readU16(bytes, 34), 16);
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(readU32(bytes, 40), 2 * pcm.size());
  // Sample 2 starts at byte 48; the cast back to signed turns 0xFFFF into -1.
  EXPECT_EQ(static_cast<std::int16_t>(readU16(bytes, 44 + 2 * 2)), -1);
  EXPECT_EQ(static_cast<std::int16_t>(readU16(bytes, 44 + 2 * 4)), -32768);
}

TEST(Synth, ToPcmClampsInsteadOfWrapping) {
  const auto pcm = toPcm16({2.0, -2.0, 0.5});
  EXPECT_EQ(pcm[0], 32767);
  EXPECT_EQ(pcm[1], -32767);
  // 0.5 * 32767 is 16383.5, and lround takes halves away from zero.
  EXPECT_EQ(pcm[2], 16384);
}

TEST(Synth, WrappedToneCarriesOverTheEndOfALoop) {
  // The buffer has 4410 samples and the tone starts at 3969, so all but its first 441 samples land
  // past the end. Without wrapping, the 1000 samples checked below would stay zero.
  Samples buffer = silence(0.1);
  Tone late;
  late.start = 0.09;
  late.held = 0.05;
  addTone(buffer, late, true);
  EXPECT_GT(std::abs(*std::max_element(buffer.begin(), buffer.begin() + 1000,
                                       [](double a, double b) { return std::abs(a) < std::abs(b); })),
            0.1);
}

class EverySound : public ::testing::TestWithParam<SoundRecipe> {};

TEST_P(EverySound, HasItsLengthPeakAtMinusThreeDbAndQuietEdges) {
  const SoundRecipe& recipe = GetParam();
  const Samples samples = renderFinished(recipe);
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::lround(recipe.seconds * kSampleRate)));

  double peak = 0.0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  // Measured on the doubles, before rounding to 16 bits; -3 dB is a peak of about 0.708.
  EXPECT_NEAR(20.0 * std::log10(peak), -3.0, 0.01);

  // Playback must neither start nor stop with a jump; a loop's seam must be continuous.
  const double start = std::abs(samples.front());
  const double end = std::abs(samples.back());
  const double seam = std::abs(samples.back() - samples.front());
  EXPECT_LT(start, 0.01);
  EXPECT_LT(end, 0.01);
  EXPECT_LT(seam, 0.02);
}

// Holds only while each render starts from fresh state, such as a noise source seeded inside the
// recipe.
TEST_P(EverySound, RendersTheSameBytesEveryTime) {
  const SoundRecipe& recipe = GetParam();
  EXPECT_EQ(encodeWav(toPcm16(renderFinished(recipe)), kSampleRate),
            encodeWav(toPcm16(renderFinished(recipe)), kSampleRate));
}

INSTANTIATE_TEST_SUITE_P(Recipes, EverySound, ::testing::ValuesIn(soundRecipes()),
                         [](const ::testing::TestParamInfo<SoundRecipe>& info) {
                           // GoogleTest refuses a dot in a parameter name, so the extension is cut
                           // off: "music_loop.wav" becomes "musicloop". The names must stay unique
                           // after this.
                           std::string name(info.param.fileName);
                           name = name.substr(0, name.find('.'));
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace soundgen
