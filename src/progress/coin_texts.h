// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts about coins that more than one screen says, so that they say it in the same words.

namespace progress {

// How a player earns coins: told wherever a screen cannot go on for want of them.
inline constexpr const char* kHowToEarnCoins = "Hãy chơi Hoa chữ cái, Chú heo hoặc Tìm cặp từ để kiếm xu.";

}  // namespace progress
