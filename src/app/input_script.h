// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted input: lines "FRAME ACTION ARGS" played against the running game.
//   click NAME | clicklabel TEXT | down NAME | up NAME | key NAME | type NAME TEXT |
//   text TEXT | compose TEXT | drop FILE | tabto NAME | tablabel TEXT | screenshot FILE |
//   dump FILE | quit
// `key` takes a key name, "shift+" before it holds Shift; `text` types as the keyboard does (into
// what has the keyboard), `compose` shows an input method's unfinished text until text is typed,
// `drop` drops a file on the window. `tabto NAME` and `tablabel TEXT` press Tab (Shift+Tab when
// that is the shorter way; Page Down and Page Up where the game takes Tab), one key a frame from
// their frame on, until the keyboard focus is on that object or on a control that reads TEXT.
// NAME is an object's name or a "Parent/Child" path. Blank lines and lines starting with '#'
// are skipped; an unreadable line, or an action whose object is not there, writes a log line and
// the script goes on.

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace app {

struct ScriptAction {
  long frame = 0;
  std::string action;
  std::string name;  // NAME, TEXT or FILE
  std::string text;  // type's TEXT
  int line = 0;
};

std::vector<ScriptAction> parseInputScript(const std::string& content, const std::string& source);

class InputScript {
 public:
  explicit InputScript(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}
  // Actions that act before the frame is run (presses, keys, typing, quit).
  void beforeFrame(engine::Engine& e, long frame);
  // Actions that look at the frame just drawn (screenshot, dump).
  void afterFrame(engine::Engine& e, long frame);
  bool quitRequested() const { return quit_; }
  long lastFrame() const;

 private:
  void run(engine::Engine& e, const ScriptAction& a);
  // One key of a tabto or tablabel; true once it is done (or given up).
  bool stepSeek(engine::Engine& e);
  static constexpr int kSeekPresses = 40;
  std::vector<ScriptAction> actions_;
  std::optional<ScriptAction> seek_;
  int seekPresses_ = 0;
  bool quit_ = false;
};

// Runs one action now; false (and a log line) when its object is not there.
bool runAction(engine::Engine& e, const ScriptAction& a);

}  // namespace app
