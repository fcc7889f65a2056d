// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/speech_rate_setting.h"

#include "engine/log.h"
#include "speech/speech_rate.h"
#include "speech/text_to_speed_orun.h"

// Links the speed slider to the stored speech rate: a change is stored, and letting go speaks a
// test word at that rate.
SpeechRateSetting::SpeechRateSetting() {
  expose("setRate", &SpeechRateSetting::setRate);
  expose("tryRate", &SpeechRateSetting::tryRate);
}

SpeechRateSetting::~SpeechRateSetting() = default;

void SpeechRateSetting::start() {
  if (auto* bar = SpeechRateBar.get()) {
    // Setting the slider can call setRate; the flag keeps that from storing the value just read.
    showing_ = true;
    bar->setValue(speech_rate::stored());
    showing_ = false;
  }
}

void SpeechRateSetting::setRate(float rate) {
  if (!showing_) speech_rate::store(rate);
}

void SpeechRateSetting::tryRate(float rate) {
  try {
    // Created at the first try and reused for later ones.
    if (!tts_) tts_ = std::make_unique<TextToSpeed_Orun>(engine());
    tts_->setSpeed(rate);
    tts_->speak(kTestWord);
  } catch (const std::exception& e) {
    engine::log(std::string("Speech rate: the test word cannot be spoken: ") + e.what());
  }
}
