// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

Samples silence(double seconds) {
  // Rounds rather than truncates, so a product that falls a hair below a whole number doesn't lose
  // a sample; 12 s gives 529200.
  return Samples(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
}

double adsrLevel(const Adsr& env, double t, double held) {
  // A zero attack or decay skips its own branch, so neither division can be by zero.
  auto sustained = [&env](double u) {
    if (u < env.attack) return u / env.attack;
    const double intoDecay = u - env.attack;
    if (intoDecay < env.decay) return 1.0 - (1.0 - env.sustain) * (intoDecay / env.decay);
    return env.sustain;
  };
  if (t < 0.0) return 0.0;
  if (t < held) return sustained(t);
  const double intoRelease = t - held;
  if (intoRelease >= env.release) return 0.0;
  // Release falls from the level reached at `held`, not from the sustain level, so a note let go
  // early doesn't jump. With attack 0.001, decay 0.02, sustain 0 and held 0.004, it starts at
  // 0.85.
  return sustained(held) * (1.0 - intoRelease / env.release);
}

// Adds to what the buffer already holds, so tones can overlap in any order. The start must not be
// negative, as only the upper end is checked.
void addTone(Samples& out, const Tone& tone, bool wrap) {
  if (out.empty()) return;
  const auto first = static_cast<long>(std::lround(tone.start * kSampleRate));
  const auto count = static_cast<long>(std::ceil((tone.held + tone.envelope.release) * kSampleRate));
  const long size = static_cast<long>(out.size());
  double phase = 0.0;  // carrier phase in cycles, accumulated so glides stay continuous
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double frequency = tone.frequency;
    if (tone.glideTo > 0.0) {
      const double progress = std::min(t / tone.glideTime, 1.0);
      // Equal times give equal pitch ratios: halfway from 196 to 110 Hz the tone is at about 147
      // Hz, not 153. Past glideTime, progress stays at 1 and holds the target.
      frequency = tone.frequency * std::pow(tone.glideTo / tone.frequency, progress);
    }
    if (tone.vibratoDepth > 0.0) {
      frequency *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
    }
    double modulation = 0.0;
    if (tone.fmRatio > 0.0) {
      const double index =
          tone.fmIndexDecay > 0.0 ? tone.fmIndex * std::exp(-t / tone.fmIndexDecay) : tone.fmIndex;
      // An offset in radians, added to the phase of every partial alike.
      modulation = index * std::sin(kTwoPi * tone.fmRatio * phase);
    }
    double value = 0.0;
    if (tone.partials.empty()) {
      value = std::sin(kTwoPi * phase + modulation);
    }
    for (const Partial& p : tone.partials) {
      value += p.amplitude * std::sin(kTwoPi * p.multiple * phase + modulation);
    }
    value *= tone.gain * adsrLevel(tone.envelope, t, tone.held);

    long index = first + i;
    if (index >= size) {
      if (!wrap) break;
      // A remainder, not one subtraction, so a tone longer than the loop can go round more than
      // once.
      index %= size;
    }
    out[static_cast<std::size_t>(index)] += value;
    phase += frequency / kSampleRate;
    phase -= std::floor(phase);
  }
}

// Twelve notes double the frequency: 81 gives 880 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The state is never zero, so dividing by half of 2^32 - 1 gives a value above 0 and up to 2,
  // which is then shifted to -1..1.
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

LowPass::LowPass(double cutoffHz) { setCutoff(cutoffHz); }

// For a positive cutoff this lies between 0 and 1, so each step moves part of the way to the input
// without overshooting; 1200 Hz gives about 0.157.
void LowPass::setCutoff(double cutoffHz) { coefficient_ = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate); }

double LowPass::process(double x) {
  state_ += coefficient_ * (x - state_);
  return state_;
}

double BandPass::process(double x, double centreHz) {
  // Clamped so the filter stays stable for any centre the caller sweeps through.
  const double f = std::min(2.0 * std::sin(std::numbers::pi * centreHz / kSampleRate), 1.0);
  // The order matters: low_ takes the previous band_, and high needs the new low_.
  low_ += f * band_;
  const double high = x - low_ - damping_ * band_;
  band_ += f * high;
  return band_;
}

void lowPass(Samples& samples, double cutoffHz) {
  LowPass filter(cutoffHz);
  for (double& s : samples) s = filter.process(s);
}

void normalizePeak(Samples& samples, double peakDbfs) {
  double peak = 0.0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  // Avoids dividing by zero below.
  if (peak <= 0.0) return;
  const double scale = std::pow(10.0, peakDbfs / 20.0) / peak;
  for (double& s : samples) s *= scale;
}

void fadeEdges(Samples& samples, double seconds) {
  // At most half the buffer, so the two fades never overlap; 0.004 s is 176 samples.
  const std::size_t length =
      std::min(samples.size() / 2, static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
  for (std::size_t i = 0; i < length; ++i) {
    const double gain = static_cast<double>(i) / static_cast<double>(length);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

std::vector<std::int16_t> toPcm16(const Samples& samples) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (double s : samples) {
    // Clamping must come before the narrowing cast: 2.0 would scale to 65534 and wrap to -2.
    const double clamped = std::clamp(s, -1.0, 1.0);
    pcm.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.0)));
  }
  return pcm;
}

}  // namespace soundgen
