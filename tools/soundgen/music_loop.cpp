// SPDX-License-Identifier: GPL-3.0-or-later
// The background tune: 8 bars in C major at 160 beats a minute (exactly 12 s), a soft
// marimba-like melody over a plucked bass and quiet off-beat chords. Notes that ring past the
// end wrap round to the start, so the file loops without a seam.

#include <array>

#include "sound_recipes.h"

namespace soundgen {

namespace {

constexpr double kBeat = 60.0 / 160.0;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

struct Note {
  double beat;  // from the start of the tune
  double midi;
  double beats;  // length
};

// C E G E | C E A- | A G F A | G- D B | E G C' G | A E C- | F A G B | C--
constexpr std::array kMelody = {
    Note{0, 76, 1},  Note{1, 79, 1},  Note{2, 76, 1},  Note{3, 72, 1},  Note{4, 72, 1},  Note{5, 76, 1},
    Note{6, 81, 2},  Note{8, 81, 1},  Note{9, 79, 1},  Note{10, 77, 1}, Note{11, 81, 1}, Note{12, 79, 2},
    Note{14, 74, 1}, Note{15, 71, 1}, Note{16, 76, 1}, Note{17, 79, 1}, Note{18, 84, 1}, Note{19, 79, 1},
    Note{20, 81, 1}, Note{21, 76, 1}, Note{22, 72, 2}, Note{24, 77, 1}, Note{25, 81, 1}, Note{26, 79, 1},
    Note{27, 71, 1}, Note{28, 72, 2},
};

// Root and triad for each half bar: C Am F G C Am F-G C.
struct Chord {
  double root;
  std::array<double, 3> triad;
};
constexpr Chord kC{36, {60, 64, 67}};
constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr std::array<Chord, kBars* 2> kHalfBars = {kC, kC, kAm, kAm, kF, kF, kG, kG,
                                                   kC, kC, kAm, kAm, kF, kG, kC, kC};

Tone melodyNote(const Note& n) {
  Tone t;
  t.start = n.beat * kBeat;
  t.held = n.beats * kBeat * 0.8;
  t.gain = 0.5;
  t.frequency = midiToHz(n.midi);
  t.partials = {{1.0, 1.0}, {2.0, 0.12}, {4.0, 0.05}};
  t.fmRatio = 4.0;  // a short bright knock at the start, like a mallet
  t.fmIndex = 0.5;
  t.fmIndexDecay = 0.03;
  t.envelope = {0.005, 0.3, 0.35, 0.15};
  return t;
}

Tone bassNote(double beat, double midi, double beats) {
  Tone t;
  t.start = beat * kBeat;
  t.held = beats * kBeat * 0.85;
  t.gain = 0.4;
  t.frequency = midiToHz(midi);
  t.partials = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.1}};
  t.envelope = {0.01, 0.25, 0.5, 0.1};
  return t;
}

Tone chordNote(double beat, double midi) {
  Tone t;
  t.start = beat * kBeat;
  t.held = kBeat * 0.35;
  t.gain = 0.11;
  t.frequency = midiToHz(midi);
  t.partials = {{1.0, 1.0}, {2.0, 0.2}};
  t.envelope = {0.006, 0.1, 0.3, 0.08};
  return t;
}

}  // namespace

Samples renderMusicLoop() {
  Samples out = silence(kBars * kBeatsPerBar * kBeat);
  for (const Note& n : kMelody) addTone(out, melodyNote(n), true);

  const int lastHalf = static_cast<int>(kHalfBars.size()) - 1;
  for (int half = 0; half < static_cast<int>(kHalfBars.size()); ++half) {
    const Chord& chord = kHalfBars[static_cast<std::size_t>(half)];
    const double beat = half * 2.0;
    if (half == lastHalf) break;  // the last half bar rests, so the loop breathes before it repeats
    // The final bar's bass holds a little longer instead of repeating.
    const bool finalBar = half == lastHalf - 1;
    addTone(out, bassNote(beat, chord.root, finalBar ? 1.6 : 2.0), true);
    for (double midi : chord.triad) addTone(out, chordNote(beat + 1.0, midi), true);
  }
  lowPass(out, 5000.0);
  return out;
}

}  // namespace soundgen
