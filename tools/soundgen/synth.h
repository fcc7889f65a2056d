// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small building blocks for the game's sound effects: tones with an ADSR envelope, simple FM and
// pitch glides, a deterministic noise source, two filters and the final level and edge treatment.
// Everything is plain arithmetic on doubles, so a build always produces the same samples.

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

/// Mono samples in the range -1..1 at kSampleRate.
using Samples = std::vector<double>;

/// Returns a silent buffer of `seconds` length.
Samples silence(double seconds);

/// Attack, decay and release in seconds; sustain as a level 0..1.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.5;
  double release = 0.05;
};

/// Envelope level at `t` seconds after note-on for a note held `held` seconds.
double adsrLevel(const Adsr& env, double t, double held);

/// One harmonic (or inharmonic) partial of a tone: frequency multiple and amplitude.
struct Partial {
  double multiple = 1.0;
  double amplitude = 1.0;
};

/// A single note. The carrier may glide exponentially from `frequency` to `glideTo`, and may be
/// frequency-modulated by a sine at `fmRatio` times the carrier with an index that fades out.
struct Tone {
  double start = 0.0;  // seconds
  double held = 0.1;   // seconds from note-on to release
  double gain = 1.0;
  double frequency = 440.0;  // Hz
  double glideTo = 0.0;      // Hz; 0 keeps the pitch
  double glideTime = 0.1;    // seconds to reach glideTo
  double fmRatio = 0.0;      // 0: no modulation
  double fmIndex = 0.0;
  double fmIndexDecay = 0.0;      // time constant in seconds; 0 keeps the index
  double vibratoDepth = 0.0;      // fraction of the frequency
  double vibratoRate = 5.0;       // Hz
  std::vector<Partial> partials;  // empty: the fundamental alone
  Adsr envelope;
};

/// Mixes `tone` into `out`. Samples past the end are dropped, or wrapped round to the start
/// when `wrap` is set (for loops, so a ringing note carries over the seam).
void addTone(Samples& out, const Tone& tone, bool wrap = false);

/// Converts a MIDI note number to Hz (69 = A4 = 440 Hz).
double midiToHz(double note);

/// Deterministic white noise (xorshift32), uniform in -1..1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  double next();

 private:
  std::uint32_t state_;
};

/// One-pole low-pass filter.
class LowPass {
 public:
  explicit LowPass(double cutoffHz);
  void setCutoff(double cutoffHz);
  double process(double x);

 private:
  double coefficient_ = 0.0;
  double state_ = 0.0;
};

/// Chamberlin state-variable filter, used here for its band-pass output.
class BandPass {
 public:
  explicit BandPass(double damping) : damping_(damping) {}
  double process(double x, double centreHz);

 private:
  double damping_;
  double low_ = 0.0;
  double band_ = 0.0;
};

/// Runs the whole buffer through a one-pole low-pass.
void lowPass(Samples& samples, double cutoffHz);

/// Scales the buffer so that its loudest sample sits at `peakDbfs` (e.g. -3). A silent buffer
/// is left as it is.
void normalizePeak(Samples& samples, double peakDbfs);

/// Fades the first and last `seconds` linearly, so playback never starts or stops with a click.
void fadeEdges(Samples& samples, double seconds);

/// Rounds to 16-bit PCM, clamping anything outside -1..1.
std::vector<std::int16_t> toPcm16(const Samples& samples);

}  // namespace soundgen
