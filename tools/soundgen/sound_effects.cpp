// SPDX-License-Identifier: GPL-3.0-or-later
// Recipes for the short sound effects. Each one stays soft: sine-based partials, gentle FM, and a
// low-pass where a sound would otherwise be bright enough to sting.

#include <cmath>
#include <numbers>

#include "sound_recipes.h"

namespace soundgen {

namespace {

// A bell-like note: a strong fundamental, a few quieter overtones and a quick decay.
Tone chime(double start, double midi, double held, double gain) {
  Tone t;
  t.start = start;
  t.held = held;
  t.gain = gain;
  t.frequency = midiToHz(midi);
  t.partials = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}, {4.2, 0.05}};
  t.fmRatio = 1.0;
  t.fmIndex = 0.6;
  t.fmIndexDecay = 0.06;
  t.envelope = {0.004, 0.25, 0.25, 0.12};
  return t;
}

Samples click() {
  Samples out = silence(0.040);
  Tone tick;
  tick.frequency = 1500.0;
  tick.held = 0.004;
  tick.partials = {{1.0, 1.0}, {2.6, 0.25}};
  tick.envelope = {0.001, 0.02, 0.0, 0.03};
  addTone(out, tick);
  lowPass(out, 6000.0);
  return out;
}

Samples correct() {
  Samples out = silence(0.350);
  addTone(out, chime(0.000, 84, 0.08, 0.8));  // C6
  addTone(out, chime(0.100, 91, 0.12, 1.0));  // G6
  lowPass(out, 9000.0);
  return out;
}

Samples wrong() {
  Samples out = silence(0.400);
  Tone bwomp;
  bwomp.frequency = 196.0;
  bwomp.glideTo = 110.0;
  bwomp.glideTime = 0.32;
  bwomp.held = 0.26;
  bwomp.partials = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}};
  bwomp.vibratoDepth = 0.02;
  bwomp.vibratoRate = 7.0;
  bwomp.envelope = {0.02, 0.2, 0.55, 0.13};
  addTone(out, bwomp);
  lowPass(out, 1400.0);
  return out;
}

Samples coin() {
  Samples out = silence(0.250);
  auto blip = [](double start, double midi, double held) {
    Tone t;
    t.start = start;
    t.held = held;
    t.frequency = midiToHz(midi);
    t.partials = {{1.0, 1.0}, {2.0, 0.2}};
    t.fmRatio = 2.0;  // an even ratio gives the metallic ring
    t.fmIndex = 1.3;
    t.fmIndexDecay = 0.08;
    t.envelope = {0.002, 0.12, 0.35, 0.06};
    return t;
  };
  addTone(out, blip(0.000, 83, 0.06));  // B5
  addTone(out, blip(0.070, 88, 0.11));  // E6
  lowPass(out, 8000.0);
  return out;
}

Samples cannot() {
  Samples out = silence(0.250);
  Noise noise(0xC0FFEEu);
  for (double start : {0.0, 0.115}) {
    Tone thud;
    thud.start = start;
    thud.frequency = 150.0;
    thud.glideTo = 75.0;
    thud.glideTime = 0.08;
    thud.held = 0.02;
    thud.partials = {{1.0, 1.0}, {2.0, 0.2}};
    thud.envelope = {0.003, 0.05, 0.3, 0.07};
    addTone(out, thud);
    // A little dull noise gives the thud its knock.
    LowPass soften(500.0);
    const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.04 * kSampleRate); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      out[first + i] += 0.5 * soften.process(noise.next()) * std::exp(-t / 0.012);
    }
  }
  lowPass(out, 1200.0);
  return out;
}

Samples pop() {
  Samples out = silence(0.120);
  Tone bubble;
  bubble.frequency = 320.0;
  bubble.glideTo = 1150.0;
  bubble.glideTime = 0.045;
  bubble.held = 0.03;
  bubble.partials = {{1.0, 1.0}, {2.0, 0.15}};
  bubble.envelope = {0.002, 0.04, 0.4, 0.06};
  addTone(out, bubble);
  lowPass(out, 7000.0);
  return out;
}

Samples whoosh() {
  Samples out = silence(0.300);
  Noise noise(0x5EEDu);
  BandPass band(0.9);
  LowPass soften(5000.0);
  const double length = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double progress = static_cast<double>(i) / length;
    // The band rises and falls again while the level swells: air moving past.
    const double arch = std::sin(std::numbers::pi * progress);
    const double centre = 350.0 * std::pow(6.0, arch);
    out[i] = soften.process(band.process(noise.next(), centre)) * arch * arch;
  }
  return out;
}

Samples levelup() {
  Samples out = silence(0.900);
  const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    addTone(out, chime(0.11 * i, notes[i], last ? 0.45 : 0.09, last ? 1.0 : 0.8));
  }
  addTone(out, chime(0.33, 88, 0.4, 0.25));  // a soft E6 above the last note
  lowPass(out, 9000.0);
  return out;
}

Samples win() {
  Samples out = silence(1.500);
  auto horn = [](double start, double midi, double held, double gain) {
    Tone t;
    t.start = start;
    t.held = held;
    t.gain = gain;
    t.frequency = midiToHz(midi);
    t.partials = {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.1}};
    t.fmRatio = 1.0;
    t.fmIndex = 1.1;
    t.fmIndexDecay = 0.35;
    t.envelope = {0.015, 0.12, 0.7, 0.14};
    return t;
  };
  // Three quick steps up, a held note, a step back, then the long final chord.
  addTone(out, horn(0.00, 67, 0.09, 0.8));   // G4
  addTone(out, horn(0.12, 72, 0.09, 0.8));   // C5
  addTone(out, horn(0.24, 76, 0.09, 0.8));   // E5
  addTone(out, horn(0.36, 79, 0.22, 0.9));   // G5
  addTone(out, horn(0.64, 76, 0.09, 0.8));   // E5
  addTone(out, horn(0.76, 84, 0.58, 1.0));   // C6
  addTone(out, horn(0.76, 79, 0.58, 0.4));   // G5
  addTone(out, horn(0.76, 76, 0.58, 0.35));  // E5
  Tone bass = horn(0.76, 48, 0.58, 0.5);     // C3
  bass.fmIndex = 0.4;
  addTone(out, bass);
  lowPass(out, 4000.0);
  return out;
}

Samples lose() {
  Samples out = silence(1.200);
  const double notes[] = {69, 67, 65, 62};  // A4 G4 F4 D4
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    Tone t;
    t.start = 0.27 * i;
    t.held = last ? 0.24 : 0.2;
    t.frequency = midiToHz(notes[i]);
    t.partials = {{1.0, 1.0}, {2.0, 0.2}, {3.0, 0.05}};
    t.vibratoDepth = last ? 0.008 : 0.0;
    t.envelope = {0.03, 0.15, 0.6, last ? 0.14 : 0.1};
    addTone(out, t);
  }
  lowPass(out, 2500.0);
  return out;
}

Samples pause() {
  Samples out = silence(0.150);
  Tone t;
  t.frequency = midiToHz(81);  // A5
  t.held = 0.08;
  t.partials = {{1.0, 1.0}, {2.0, 0.1}};
  t.envelope = {0.01, 0.06, 0.4, 0.06};
  addTone(out, t);
  return out;
}

}  // namespace

const std::vector<SoundRecipe>& soundRecipes() {
  static const std::vector<SoundRecipe> recipes = {
      {"click.wav", 0.040, false, click},   {"correct.wav", 0.350, false, correct},
      {"wrong.wav", 0.400, false, wrong},   {"coin.wav", 0.250, false, coin},
      {"cannot.wav", 0.250, false, cannot}, {"pop.wav", 0.120, false, pop},
      {"whoosh.wav", 0.300, false, whoosh}, {"levelup.wav", 0.900, false, levelup},
      {"win.wav", 1.500, false, win},       {"lose.wav", 1.200, false, lose},
      {"pause.wav", 0.150, false, pause},   {"music_loop.wav", 12.0, true, renderMusicLoop},
  };
  return recipes;
}

Samples renderFinished(const SoundRecipe& recipe) {
  Samples samples = recipe.render();
  // A loop's seam is continuous already; fading it would leave a dip at every repeat.
  if (!recipe.loops) fadeEdges(samples, 0.004);
  // Last, so that a peak inside a fade still ends up at the target level.
  normalizePeak(samples, -3.0);
  return samples;
}

}  // namespace soundgen
