// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speech written as a WAV file: 16-bit PCM, mono, at the voice's sample rate.

#include <string>
#include <vector>

#include "device/speech_service.h"

namespace speech {

// The bytes of a WAV file holding `audio`.
std::vector<unsigned char> wavBytes(const device::SpeechAudio& audio);
// Writes them to `path` (replacing a file there). Throws std::runtime_error when it cannot.
void saveWav(const std::string& path, const device::SpeechAudio& audio);

}  // namespace speech
