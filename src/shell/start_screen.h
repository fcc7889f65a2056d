// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of a game's start screen, and of the screens built like one: the sound manager with
// the music, the "Manager" object that holds the screen's scripts, the canvas with the background
// (and the level and coin badges), the title, the rules card, the 5/10/15 choice, the item choice,
// the notice that there are too few words, and the loading panel. Each piece is placed by the
// caller, so a screen can take one more row of controls where it needs it.

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/ui.h"
#include "kit/kit.h"

namespace shell {

struct StartScreenDef {
  std::string background{};
  std::string music = "sounds/music_loop.wav";
  bool sound = true;   // the sound manager (with the music, if any)
  bool badges = true;  // the level and coin badges along the top
};

class StartScreen {
 public:
  StartScreen(engine::Engine& e, const StartScreenDef& def);

  engine::GameObject& manager() { return *manager_; }
  engine::GameObject& ui() { return *ui_; }

  // The title, large and bold.
  engine::Text& title(const std::string& text, kit::Vec3 at, float fontSize = 92,
                      kit::Color color = kit::palette::ink);

  // How to play: a card with a picture on its left and the text beside it. Returns the card.
  engine::GameObject& rulesCard(const std::string& name, const std::string& text, const std::string& icon,
                                kit::Vec3 at, kit::Vec2 size);

  // The three counts of a play (5, 10, 15) across `parent`, "5 câu" or "5 từ" after `unit`, named
  // after the operations the caller binds them to.
  std::array<engine::Button*, 3> countChoice(engine::GameObject& parent,
                                             const std::array<std::string, 3>& names, const std::string& unit,
                                             kit::Vec3 centre, float fontSize = 56);

  // The item choice panel.
  engine::GameObject& itemChoice(kit::Vec3 at);

  // A panel shown instead of starting (too few words, a stake refused): its title, the message and
  // one button (named `buttonName`, bound by the caller). Hidden.
  struct Notice {
    engine::GameObject* panel = nullptr;
    engine::Button* button = nullptr;
  };
  Notice notice(const std::string& name, const std::string& heading, const std::string& message,
                const std::string& buttonName, const std::string& buttonText);

  // The loading panel, over everything built so far.
  engine::GameObject& loadingPanel();

 private:
  engine::Engine& e_;
  engine::GameObject* manager_;
  engine::GameObject* ui_;
};

}  // namespace shell
