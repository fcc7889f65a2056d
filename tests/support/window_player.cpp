// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_player.h"

#include <iostream>

#include "engine/png.h"
#include "engine/ui.h"

namespace fwtest {

// Drives an engine by object name, with real pointer positions and saved screenshots. A failed
// click or tap does not throw: it prints to std::cerr and sets ok to false, and no method here
// sets it back, so one check of ok at the end covers the whole run.
void WindowPlayer::step(int n) {
  for (int i = 0; i < n; ++i) e.step();
}

std::string WindowPlayer::scene() const { return e.activeScene()->name(); }

bool WindowPlayer::stepUntilScene(const std::string& name, int frames) {
  for (int i = 0; i < frames && scene() != name; ++i) e.step();
  return scene() == name;
}

void WindowPlayer::click(const std::string& name) {
  if (auto* o = e.find(name)) {
    e.clickObject(*o);
    return;
  }
  std::cerr << "no \"" << name << "\" on " << scene() << "\n";
  ok = false;
}

void WindowPlayer::tap(const std::string& name) {
  auto* o = e.find(name);
  if (!o) {
    std::cerr << "no \"" << name << "\" on " << scene() << "\n";
    ok = false;
    return;
  }
  const engine::Vec2 p = e.screenPoint(*o);
  // Notices another control lying over the object's screen point, which click does not check.
  if (engine::Engine::pressTarget(e.hitTest(p.x, p.y)) != o) {
    std::cerr << "\"" << name << "\" on " << scene() << " is covered\n";
    ok = false;
  }
  // Sent even when covered, so the press goes to whatever is at that point.
  e.pointerDown(p.x, p.y);
  e.pointerUp(p.x, p.y);
  step();
}

void WindowPlayer::type(const std::string& name, const std::string& text) {
  engine::GameObject* o = e.find(name);
  auto* field = o ? o->getComponentInChildren<engine::InputField>() : nullptr;
  if (field) field->setText(text);
}

void WindowPlayer::show(const std::string& name, bool on) {
  // Switches every object of that name, not just the first.
  e.forEachObject([&](engine::GameObject& o) {
    if (o.name() == name) o.setActive(on);
  });
}

// The object must be findable: the result is dereferenced unchecked.
engine::Vec3 WindowPlayer::at(const std::string& name) { return e.find(name)->transform().position(); }

void WindowPlayer::shot(const std::string& name) {
  engine::savePng(e.captureScreen(), (out / name).string());
  std::cout << (out / name).string() << "\n";
}

}  // namespace fwtest
