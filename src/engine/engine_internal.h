// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the files that implement the engine; not part of its interface.

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

struct Engine::RoutineEntry {
  RoutineId id = 0;
  Component* owner = nullptr;
  std::weak_ptr<GameObject> object;
  Routine routine;
  double until = 0;
  std::int64_t frame = 0;
  bool suspendedAtEnd = false;
  bool dead = false;
};

struct Engine::InvokeEntry {
  Component* owner = nullptr;
  std::weak_ptr<GameObject> object;
  std::string name;
  double due = 0;
  double repeat = -1;
  bool dead = false;
};

namespace detail {
// Frame times are floats summed into doubles: a wait of exactly N frames must not miss by a hair.
inline constexpr double kTimeEpsilon = 1e-6;

inline bool live(const std::weak_ptr<GameObject>& w) {
  auto o = w.lock();
  return o && !o->destroyed();
}
// Whether a component gets its callbacks this frame.
inline bool runnable(const Component* c) {
  return c->attached() && !c->gameObject().destroyed() && c->enabled() && c->gameObject().activeInHierarchy();
}
}  // namespace detail

}  // namespace engine
