// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Correction on the spot: after a wrong answer the right word and its meaning show for a moment
// (kit::CorrectionNotice) and the word is said once. The play's own timing, counts and speech
// allowances are untouched.

#include <string>

#include "engine/engine.h"

namespace learning {

// `y`: where the play leaves room for the notice (see kit::correctionNotice).
void showCorrection(engine::Engine& e, const std::string& word, const std::string& meaning, float y);

}  // namespace learning
