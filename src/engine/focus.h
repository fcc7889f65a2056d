// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard focus over the controls on screen: Tab and Shift+Tab (and Page Down and Page Up) step
// through the controls that a press could reach (buttons, text inputs, sliders, anything that
// takes the pointer), in reading order; the arrow keys move to the nearest control in their
// direction; Enter or Space presses the focused control. Escape is left alone. A scene whose game uses some
// of these keys says so with a GameKeys component, and the focus then keeps off them.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

class Engine;

// The keys (platform names: "tab", "space", "return", "up", ...) that a scene's game reads
// itself. While an active GameKeys names a key, the focus does not act on it; Page Up and Page
// Down always move the focus.
class GameKeys : public Behaviour<GameKeys> {
 public:
  std::set<std::string> keys;
};

class FocusNavigator {
 public:
  // The focused control, if any.
  GameObject* focused() const;
  // Whether the focus is shown: from the first key that moved it until the pointer is used.
  bool visible() const { return visible_ && focused(); }
  // Puts the focus on `object` (nullptr: none) and shows it.
  void focus(Engine& engine, GameObject* object);
  // The pointer pressed `target` (nullptr: nothing): the focus follows it to a control, and is no
  // longer shown until a key moves it.
  void pointerUsed(GameObject* target);

  // The controls that the keys reach now, in reading order (rows top to bottom, each left to right).
  static std::vector<GameObject*> controls(const Engine& engine);
  // Whether a press at the control's centre would reach it (it is on screen and nothing covers it).
  static bool reachable(const Engine& engine, GameObject& control);

  // One frame's keys; called by the engine after the pointer events.
  void handleKeys(Engine& engine);

 private:
  void moveBy(Engine& engine, int step);
  void moveToward(Engine& engine, float dx, float dy);
  void press(Engine& engine, GameObject& control);
  // Keeps the focus on a control that is still there; falls back when it went away.
  void revalidate(Engine& engine);

  std::weak_ptr<GameObject> focused_;
  std::weak_ptr<GameObject> behind_;  // the control that a panel covered, to come back to
  bool visible_ = false;
};

}  // namespace engine
