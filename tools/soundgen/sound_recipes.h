// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound effects and its background music, each as a recipe that renders raw samples.

#include <string_view>
#include <vector>

#include "synth.h"

namespace soundgen {

struct SoundRecipe {
  std::string_view fileName;  // e.g. "click.wav"
  double seconds;             // exact length of the rendered sound
  bool loops;                 // rendered so that its end runs seamlessly into its start
  Samples (*render)();
};

/// Every sound the game ships, in a fixed order.
const std::vector<SoundRecipe>& soundRecipes();

/// Renders a recipe and finishes it for shipping: peak at -3 dBFS and, for one-shot sounds,
/// short fades at both ends.
Samples renderFinished(const SoundRecipe& recipe);

/// The background music: an 8-bar tune with bass and off-beat chords, exactly 12 s long.
Samples renderMusicLoop();

}  // namespace soundgen
