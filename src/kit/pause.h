// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pause of a play and its panel. A play is paused by the global time scale: 0 freezes
// everything on scaled time while the buttons keep working. The pause scripts of the games (each
// with the controls it hides) all toggle through togglePause and show the panel built here.

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/kit.h"

namespace kit {

enum class PauseChange { Paused, Resumed, None };

// Running (time scale 1): pauses, pauses `audio` and shows `panel`. Paused (time scale 0): the
// reverse. Any other time scale (a slow-motion effect) is left alone: None.
PauseChange togglePause(Engine& e, GameObject* panel, engine::AudioSource* audio);

// A choice on the pause panel under "Chơi tiếp", bound by the caller.
struct PauseChoice {
  std::string name{};  // the operation it is bound to
  std::string text{};
  std::string sprite{};
  std::string icon{};
};

struct PausePanelDef {
  std::string message{};  // under the title; empty: none
  std::vector<PauseChoice> choices{};
  float cardY = 0;
  // False: only the card, no shade over the screen, so that the controls around it (the speaker,
  // the pause control) stay in reach.
  bool shadesScreen = true;
};

struct PausePanel {
  GameObject* panel = nullptr;             // "pausePanel", hidden
  engine::Button* resume = nullptr;        // "OnPauseButton": "Chơi tiếp"
  std::vector<engine::Button*> choices{};  // in the order of the def's choices
};

// The pause panel of every play: the title "Tạm dừng", the message, "Chơi tiếp" and the choices,
// in one column of buttons of one size.
PausePanel pausePanel(Engine& e, GameObject& canvas, const PausePanelDef& def);

}  // namespace kit
