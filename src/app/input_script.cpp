// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/input_script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/introspect.h"
#include "engine/png.h"
#include "engine/ui.h"
#include "storage/log_text.h"

namespace app {

namespace {
// Turns a text script into actions tied to frame numbers and plays them into the engine.
// parseInputScript checks each line and keeps the good ones in file order; InputScript then
// compares their frames with the current one, before and after it. Most actions finish at once in
// runAction, but tabto and tablabel move the keyboard focus one key per frame through stepSeek,
// with their progress kept in seek_ and seekPresses_.
const char* const kActions[] = {"click",   "clicklabel", "down",  "up",       "key",        "type", "text",
                                "compose", "drop",       "tabto", "tablabel", "screenshot", "dump", "quit"};

// Key names the back-ends produce: the named keys and any single printable ASCII character.
bool knownKey(const std::string& k) {
  static const char* const names[] = {"escape", "return", "backspace", "tab",  "space", "delete", "up",
                                      "down",   "left",   "right",     "home", "end",   "pageup", "pagedown"};
  // The rest is checked as a key of its own, so "shift+tab" passes because "tab" does.
  if (k.rfind("shift+", 0) == 0) return knownKey(k.substr(6));
  for (auto* n : names)
    if (k == n) return true;
  // A capital is refused, and so is a blank, which has the name "space". A lone "f" is settled
  // here and never reaches the function keys below.
  if (k.size() == 1) return k[0] > ' ' && k[0] < 0x7f && !(k[0] >= 'A' && k[0] <= 'Z');
  if (k.size() >= 2 && k.size() <= 3 && k[0] == 'f') {
    // At most two digits follow the f, so n can't overflow: "f12" gives 1, then 12, and "f13" is
    // refused by the range.
    int n = 0;
    for (std::size_t i = 1; i < k.size(); ++i) {
      if (k[i] < '0' || k[i] > '9') return false;
      n = n * 10 + (k[i] - '0');
    }
    return n >= 1 && n <= 12;
  }
  return false;
}

bool known(const std::string& a) {
  for (auto* k : kActions)
    if (a == k) return true;
  return false;
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  std::size_t b = 0;
  while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
  return s.substr(b);
}

// Cuts the first word off rest and returns it: "5 click Play" returns "5" and leaves "click Play".
// With no blank left, the whole of rest is the word and rest becomes empty.
std::string nextWord(std::string& rest) {
  rest = trimmed(rest);
  const auto sp = rest.find_first_of(" \t");
  std::string w = rest.substr(0, sp);
  rest = sp == std::string::npos ? std::string() : rest.substr(sp + 1);
  return w;
}
}  // namespace

// A bad line is logged with source and its number, then skipped, so one mistake doesn't stop the
// rest of the script.
std::vector<ScriptAction> parseInputScript(const std::string& content, const std::string& source) {
  std::vector<ScriptAction> out;
  std::istringstream in(content);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string rest = trimmed(raw);
    if (rest.empty() || rest[0] == '#') continue;
    // Kept for the messages, since nextWord eats rest as the line is read.
    const std::string whole = rest;
    auto bad = [&](const std::string& why) {
      engine::log(source + ":" + std::to_string(lineNo) + ": " + why +
                  " (line skipped): " + storage::quoted(whole));
    };
    ScriptAction a;
    a.line = lineNo;
    const std::string frame = nextWord(rest);
    auto [p, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), a.frame);
    // All of the word must be digits: "12x" stops before the x and fails the check on p. "-3" does
    // parse, but is below 1, and a number too large for the field sets ec.
    if (ec != std::errc{} || p != frame.data() + frame.size() || a.frame < 1) {
      bad("the frame \"" + frame + "\" is not a positive whole number");
      continue;
    }
    a.action = nextWord(rest);
    if (!known(a.action)) {
      bad("unknown action \"" + a.action + "\"");
      continue;
    }
    // Only the first word names the object here, so that name can't hold a blank; "3 type Name Le
    // Lan" types "Le Lan" into Name. The text may be empty.
    if (a.action == "type") {
      a.name = nextWord(rest);
      a.text = trimmed(rest);
    } else if (a.action != "quit") {
      a.name = trimmed(rest);  // labels and file names may hold spaces
    } else if (!trimmed(rest).empty()) {
      bad("\"quit\" takes no argument, not " + storage::quoted(trimmed(rest)));
      continue;
    }
    if (a.action != "quit" && a.name.empty()) {
      bad("\"" + a.action + "\" needs an argument");
      continue;
    }
    if (a.action == "key" && !knownKey(a.name)) {
      bad("unknown key name " + storage::quoted(a.name) +
          " (escape, return, backspace, tab, space, delete, up, down, left, right, home, end, pageup, "
          "pagedown, f1 to f12, or one lower-case letter, digit or sign; shift+ before any of them)");
      continue;
    }
    out.push_back(std::move(a));
  }
  return out;
}

// Returns false, after a log entry with the script's line, when the action could not be carried
// out.
bool runAction(engine::Engine& e, const ScriptAction& a) {
  auto missing = [&](const std::string& what) {
    engine::log("input line " + std::to_string(a.line) + ": " + what + "; action \"" + a.action +
                "\" skipped");
    return false;
  };
  if (a.action == "quit") {
    e.quit();
    return true;
  }
  if (a.action == "key") {
    std::string name = a.name;
    if (name.rfind("shift+", 0) == 0) {
      // Shift is queued ahead of the key it modifies.
      e.queueKey("left shift");
      name = name.substr(6);
    }
    e.queueKey(name);
    return true;
  }
  if (a.action == "text") {
    e.queueText(a.name);
    return true;
  }
  if (a.action == "compose") {
    int characters = 0;  // the cursor at the end
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only first bytes are counted: "tê"
    // is three bytes but two characters.
    for (unsigned char c : a.name) characters += (c & 0xC0) != 0x80;
    e.queueComposition(a.name, characters);
    return true;
  }
  if (a.action == "drop") {
    e.queueDroppedFile(a.name);
    return true;
  }
  if (a.action == "screenshot") {
    try {
      engine::savePng(e.captureScreen(), a.name);
    } catch (const std::exception& ex) {
      // The exception ends here as a skipped action, so a failed picture doesn't end the run.
      return missing(std::string("screenshot failed: ") + ex.what());
    }
    return true;
  }
  if (a.action == "dump") {
    std::ofstream f(a.name, std::ios::trunc);
    if (!f) return missing("cannot write \"" + a.name + "\"");
    f << engine::dumpJson(e) << "\n";
    return true;
  }
  if (a.action == "clicklabel") {
    engine::GameObject* o = engine::findPressableByLabel(e, a.name);
    if (!o) return missing("no pressable object reads \"" + a.name + "\"");
    e.clickObject(*o);
    return true;
  }
  // The actions left all name their object, unlike clicklabel, which goes by the text shown.
  engine::GameObject* o = e.find(a.name);
  if (!o) return missing("no active object \"" + a.name + "\"");
  if (a.action == "click") {
    e.clickObject(*o);
  } else if (a.action == "down") {
    e.pressObject(*o);
  } else if (a.action == "up") {
    e.releaseObject(*o);
  } else if (a.action == "type") {
    // The input may sit on the named object or on a child of it.
    auto* field = o->getComponentInChildren<engine::InputField>();
    if (!field) return missing("\"" + a.name + "\" is not a text input");
    field->setText(a.text);
  }
  return true;
}

namespace {

// The keys that step the focus here: Tab, or Page Down and Page Up where the game takes Tab.
bool tabTaken(const engine::Engine& e) {
  // Only enabled components count, so Tab steps the focus again once the game's claim is switched
  // off.
  for (auto* k : e.findObjectsOfType<engine::GameKeys>())
    if (k->enabled() && k->keys.count("tab")) return true;
  return false;
}

}  // namespace

// Needs seek_ to be set. Returns true when the seek is over, reached or given up, and false when
// it has queued one more step and must be called again next frame.
bool InputScript::stepSeek(engine::Engine& e) {
  const ScriptAction& a = *seek_;
  // Looked up afresh on each step, so the target may appear or be replaced while the seek runs.
  engine::GameObject* target =
      a.action == "tablabel" ? engine::findPressableByLabel(e, a.name) : e.find(a.name);
  engine::GameObject* now = e.focus().focused();
  if (target && now == target && e.focus().visible()) return true;
  // Checked after the arrival test, so the last key allowed still has its effect looked at before
  // the seek gives up.
  if (--seekPresses_ < 0) {
    engine::log("input line " + std::to_string(a.line) + ": the keyboard focus never reached \"" + a.name +
                "\"; action \"" + a.action + "\" skipped");
    return true;
  }
  // The shorter way round the controls.
  const auto order = engine::FocusNavigator::controls(e);
  const auto at = std::find(order.begin(), order.end(), now);
  const auto to = std::find(order.begin(), order.end(), target);
  bool back = false;
  // If the focus or the target isn't among the controls, no distance can be told and the step goes
  // forward.
  if (at != order.end() && to != order.end()) {
    const long n = static_cast<long>(order.size());
    // Adding n keeps the remainder from going negative. Of 5 controls, from index 4 to 1 is (1 - 4
    // + 5) % 5 = 2 steps forward against 3 back, so it goes forward; from 1 to 4 is 3 against 2,
    // so it goes back. A tie goes forward.
    const long forward = ((to - order.begin()) - (at - order.begin()) + n) % n;
    back = forward > n - forward;
  }
  if (tabTaken(e)) {
    e.queueKey(back ? "pageup" : "pagedown");
  } else {
    if (back) e.queueKey("left shift");
    e.queueKey("tab");
  }
  return false;
}

// A seek from an earlier frame moves on first, then this frame's seeks start, then its other
// actions run in file order. Screenshots and dumps wait for afterFrame.
void InputScript::beforeFrame(engine::Engine& e, long frame) {
  if (seek_ && stepSeek(e)) seek_.reset();
  for (auto& a : actions_)
    if (a.frame == frame && (a.action == "tabto" || a.action == "tablabel")) {
      // Takes the place of a seek still under way, with a full count of presses; its first key
      // goes out in this same frame.
      seek_ = a;
      seekPresses_ = kSeekPresses;
      if (stepSeek(e)) seek_.reset();
    }
  for (auto& a : actions_)
    if (a.frame == frame && a.action != "screenshot" && a.action != "dump" && a.action != "tabto" &&
        a.action != "tablabel") {
      run(e, a);
      if (a.action == "quit") quit_ = true;
    }
}

// Runs the actions that record the result, so they see what this frame's input has done.
void InputScript::afterFrame(engine::Engine& e, long frame) {
  for (auto& a : actions_)
    if (a.frame == frame && (a.action == "screenshot" || a.action == "dump")) run(e, a);
}

void InputScript::run(engine::Engine& e, const ScriptAction& a) { runAction(e, a); }

// 0 for a script without actions. A seek that starts on the last frame may still need frames after
// it.
long InputScript::lastFrame() const {
  long last = 0;
  for (auto& a : actions_) last = std::max(last, a.frame);
  return last;
}

}  // namespace app
