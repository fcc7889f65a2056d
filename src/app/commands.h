#pragma once
// The commands that run instead of the game ("fernwick words ...", "fernwick stats ..."): none
// needs a display.

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct Command {
  const char* name;
  // `args` are the words after the command's name; returns the exit status.
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  // Whether it works in the app data folder, which is then readied and locked first.
  bool usesDataFolder;
};

// The command named `name`, or nullptr.
const Command* findCommand(const std::string& name);
// "words, stats, ..." for a message.
std::string commandNames();

}  // namespace app
