// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed of the voice that the player sets in the settings panel, kept in
// "thongtin/tocdodoc.txt" of the app data folder beside the sound volume. Every utterance made
// after a change uses it.

#include <string>

namespace speech_rate {

inline constexpr float kDefault = 0.5f;  // the game's slow, clear voice
inline constexpr float kMin = 0.3f;
inline constexpr float kMax = 1.0f;
inline constexpr const char* kFolder = "thongtin/";
inline constexpr const char* kFileName = "tocdodoc.txt";

// The stored rate, or kDefault when none is stored or the file cannot be read (logged).
float stored();
// Stores the rate, clamped to [kMin, kMax]; a failure is logged.
void store(float rate);
// "0.5", "0.75": the file's text for a rate, and its reading (nullopt-like: NaN on bad text).
std::string rateText(float rate);
float parseRate(const std::string& text);

}  // namespace speech_rate
