#include "device/speech_service.h"

namespace device {

namespace {
std::unique_ptr<SpeechEngine>& installed() {
  static std::unique_ptr<SpeechEngine> current;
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
