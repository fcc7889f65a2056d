// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that run instead of the game ("fernwick words ...", "fernwick stats ...",
// "fernwick speak ..."): none needs a display.

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct Command {
  const char* name;
  // `args` are the words after the command's name; returns the exit status.
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  // Whether it works in the app data folder, which is then readied and locked first.
  bool usesDataFolder = true;
  // When set, reads what the command takes from outside (a file, standard input) before the data
  // folder is locked, so that a slow source holds no lock; returns 0 to go on, else the status.
  int (*readInput)(const std::vector<std::string>& args, std::istream& in, std::ostream& err) = nullptr;
};

// The command named `name`, or nullptr.
const Command* findCommand(const std::string& name);
// "words, stats, ..." for a message.
std::string commandNames();

}  // namespace app
