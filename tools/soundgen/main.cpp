// SPDX-License-Identifier: GPL-3.0-or-later
// fernwick-soundgen OUT_DIR: synthesizes every sound of the game into OUT_DIR as 16-bit mono
// 44100 Hz WAV files. The output depends only on this program, so a build is reproducible.

#include <exception>
#include <filesystem>
#include <iostream>

#include "sound_recipes.h"
#include "wav_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fernwick-soundgen OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  try {
    std::filesystem::create_directories(outDir);
    for (const soundgen::SoundRecipe& recipe : soundgen::soundRecipes()) {
      const auto pcm = soundgen::toPcm16(soundgen::renderFinished(recipe));
      soundgen::writeFileAtomically(outDir / recipe.fileName,
                                    soundgen::encodeWav(pcm, soundgen::kSampleRate));
    }
  } catch (const std::exception& e) {
    std::cerr << "fernwick-soundgen: " << e.what() << "\n";
    return 1;
  }
  std::cout << "fernwick-soundgen: " << soundgen::soundRecipes().size() << " sounds written to "
            << outDir.string() << "\n";
  return 0;
}
