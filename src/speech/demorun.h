// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech demo: speaks a fixed greeting when its button is pressed.

#include <optional>

#include "engine/engine.h"
#include "speech/text_to_speed_orun.h"

class demorun : public engine::Behaviour<demorun> {
 public:
  static constexpr const char* kGreeting = "Hello, my name is Lan. Nice to meet you.";

  std::optional<TextToSpeed_Orun> tts;

  demorun() { expose("talk", &demorun::talk); }
  void start() override { tts.emplace(engine()); }
  // Bound to a button of the demo screen.
  void talk();
};
