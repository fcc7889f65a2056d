// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel's "Tốc độ đọc" slider: the voice's speed from 0.3 to 1.0, stored for every
// later utterance, with a test word spoken when the player lets the slider go.

#include <memory>

#include "engine/engine.h"
#include "engine/ui.h"

class TextToSpeed_Orun;

class SpeechRateSetting : public engine::Behaviour<SpeechRateSetting> {
 public:
  // The word said to try a speed.
  static constexpr const char* kTestWord = "Hello, friend!";

  engine::Ref<engine::Slider> SpeechRateBar;

  SpeechRateSetting();
  SpeechRateSetting(const SpeechRateSetting&) = delete;
  ~SpeechRateSetting() override;

  // Shows the stored speed.
  void start() override;
  // Stores a new speed (the slider's value changes).
  void setRate(float rate);
  // Says the test word at the slider's speed (the slider is let go).
  void tryRate(float rate);

  void fields(engine::FieldVisitor& f) override { f("SpeechRateBar", SpeechRateBar); }

 private:
  bool showing_ = false;  // while start() puts the stored speed on the slider
  std::unique_ptr<TextToSpeed_Orun> tts_;
};
