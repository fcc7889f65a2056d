// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `fernwick [--data-dir DIR] speak [--rate R] [--wav FILE] [--voice NAME] TEXT`: says a text
// with the game's own voice and settings (English, pitch 1.0, the stored speed unless --rate
// gives one), through the sound device or into a WAV file.

#include <ostream>
#include <string>
#include <vector>

namespace app {

// Returns the exit status: 0, 1 when the voice or the file fails, 2 for a bad command line.
int runSpeakCommand(const std::vector<std::string>& args, std::ostream& err);

}  // namespace app
