// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player of the window screenshot programs (tests/games/*/*_screens.cpp): steps the game,
// presses controls as a player would, and saves the screens. Each program adds its game's moves.

#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace fwtest {

struct WindowPlayer {
  engine::Engine& e;
  std::filesystem::path out;  // where the screens go
  bool ok = true;             // false once a control was missing or covered

  void step(int n = 1);
  std::string scene() const;
  bool stepUntilScene(const std::string& name, int frames = 600);
  // Clicks the object by name (wherever it is on the screen).
  void click(const std::string& name);
  // A press where the control shows on the screen; a control that is missing or covered there is
  // reported and sets ok to false.
  void tap(const std::string& name);
  // Sets the text of the input field on the object.
  void type(const std::string& name, const std::string& text);
  // Shows or hides an object, found among the hidden ones too.
  void show(const std::string& name, bool on);
  engine::Vec3 at(const std::string& name);
  // Saves the screen as OUT/NAME and prints its path.
  void shot(const std::string& name);
};

}  // namespace fwtest
