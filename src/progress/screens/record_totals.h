// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's totals as the results screens show them after a play: read from the record file
// at that moment, a dash when it cannot be read.

#include <string>

#include "engine/ui.h"
#include "progress/record_files.h"

namespace progress {

// A total of the record in decimal, or "–" (logged) when the record cannot be read.
std::string recordTotal(ThongTinDau which);

// Fills the labels given (any may be null) with the level, total points and total coins.
void showRecordTotals(engine::Text* level, engine::Text* points, engine::Text* coins);

}  // namespace progress
