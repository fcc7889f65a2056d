// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/speech_service.h"

namespace device {

namespace {
// Never destroyed: the speech thread may still be using the service while the process exits.
std::unique_ptr<SpeechEngine>& installed() {
  static auto& current = *new std::unique_ptr<SpeechEngine>;
  return current;
}
}  // namespace

SpeechEngine& speechEngine() {
  auto& current = installed();
  if (!current) current = std::make_unique<FliteSpeech>();
  return *current;
}

void setSpeechEngine(std::unique_ptr<SpeechEngine> engine) { installed() = std::move(engine); }

}  // namespace device
