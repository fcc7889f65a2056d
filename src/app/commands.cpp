#include "app/commands.h"

#include "learning/stats_cli.h"
#include "words/words_cli.h"

namespace app {

namespace {
// One line per command.
const Command kCommands[] = {
    {"words", runWordsCommand, true},
    {"stats", learning::runStatsCommand, true},
};
}  // namespace

const Command* findCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

std::string commandNames() {
  std::string list;
  for (const Command& c : kCommands) list += (list.empty() ? "" : ", ") + std::string(c.name);
  return list;
}

}  // namespace app
