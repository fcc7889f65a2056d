// SPDX-License-Identifier: GPL-3.0-or-later
// Delayed and repeated calls, and routines, on scaled and real time.

#include "engine/engine.h"

#include <algorithm>

#include "engine/engine_internal.h"

namespace engine {

// --- Delayed calls

void Engine::scheduleInvoke(Component& owner, std::string name, double delay, double repeat) {
  InvokeEntry e;
  e.owner = &owner;
  e.object = owner.gameObject().weak_from_this();
  e.name = std::move(name);
  // A negative delay counts as none. The due time is in scaled seconds, so it comes no nearer
  // while the scaled clock stands still.
  e.due = time_.time + std::max(0.0, delay);
  e.repeat = repeat;
  invokes_.push_back(std::move(e));
}

// Entries are only marked here, because a call made by runInvokes may cancel while that loop is
// running; the loop erases them at its end. An empty name cancels all of the owner's calls.
void Engine::cancelInvokes(const Component& owner, std::string_view name) {
  for (auto& e : invokes_)
    if (e.owner == &owner && (name.empty() || e.name == name)) e.dead = true;
}

bool Engine::hasInvokes(const Component& owner) const {
  for (auto& e : invokes_)
    if (e.owner == &owner && !e.dead && detail::live(e.object)) return true;
  return false;
}

void Engine::runInvokes() {
  // The count is taken first, so calls scheduled by a callee wait for the next run. Entries are
  // reached by index because such an addition can move the vector's storage.
  const std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (invokes_[i].dead || !detail::live(invokes_[i].object)) {
      invokes_[i].dead = true;
      continue;
    }
    if (time_.time + detail::kTimeEpsilon < invokes_[i].due) continue;
    Component* c = invokes_[i].owner;
    // The entry keeps its due time while the component cannot run. Overdue repeats then catch up
    // by one call per run.
    if (!detail::runnable(c)) continue;
    const std::string name = invokes_[i].name;
    // A negative repeat means a single call. Otherwise the next due time counts from the last one,
    // not from now: due at 2.0 with a repeat of 0.5 and run at 2.03, it is next due at 2.5.
    if (invokes_[i].repeat < 0) {
      invokes_[i].dead = true;
    } else {
      // A repeat of 0 or less calls once per frame instead of spinning.
      invokes_[i].due = invokes_[i].repeat > 0 ? invokes_[i].due + invokes_[i].repeat : time_.time + 1e-9;
    }
    guarded(*c, "invoke", [&] {
      if (!c->callMethod(name)) log("No operation \"" + name + "\" to call on " + c->typeName());
    });
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.dead; });
}

// --- Routines

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto e = std::make_unique<RoutineEntry>();
  e->id = ++routineIds_;
  e->owner = &owner;
  e->object = owner.gameObject().weak_from_this();
  e->routine = std::move(routine);
  // The entry is on the heap, so this reference holds even if the routine starts others and the
  // vector grows.
  RoutineEntry& ref = *e;
  routines_.push_back(std::move(e));
  const RoutineId id = ref.id;
  // Runs at once up to its first wait.
  try {
    ref.routine.resume();
  } catch (const std::exception& ex) {
    logError(&owner, "routine", ex.what());
    ref.dead = true;
  }
  if (ref.routine.done()) ref.dead = true;
  // The frame number keeps a next-frame wait from ending within this same frame.
  ref.frame = time_.frameCount;
  ref.suspendedAtEnd = false;
  const Wait& w = ref.routine.done() ? Wait{} : ref.routine.wait();
  if (w.kind == Wait::Kind::ScaledSeconds) ref.until = time_.time + w.seconds;
  if (w.kind == Wait::Kind::RealSeconds) ref.until = time_.realtimeSinceStartup + w.seconds;
  return id;
}

void Engine::stopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id) r->dead = true;
}

void Engine::stopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r->owner == &owner) r->dead = true;
}

void Engine::runRoutines(bool endPhase) {
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.dead) continue;
    auto obj = e.object.lock();
    // An object found inactive here loses the routine for good; activating it again does not
    // continue it.
    if (!obj || obj->destroyed() || !obj->activeInHierarchy()) {
      e.dead = true;
      continue;
    }
    const Wait& w = e.routine.wait();
    bool ready = false;
    switch (w.kind) {
      case Wait::Kind::None:
      case Wait::Kind::NextFrame:
        ready = !endPhase && time_.frameCount > e.frame;
        break;
      case Wait::Kind::ScaledSeconds:
        ready = !endPhase && time_.time + detail::kTimeEpsilon >= e.until;
        break;
      case Wait::Kind::RealSeconds:
        ready = !endPhase && time_.realtimeSinceStartup + detail::kTimeEpsilon >= e.until;
        break;
      case Wait::Kind::EndOfFrame:
        // A routine suspended in the normal phase of frame 7 goes on in that frame's end phase.
        // One suspended in the end phase of frame 7 waits for that of frame 8, or it would run
        // twice in one frame.
        ready = endPhase && (time_.frameCount > e.frame || !e.suspendedAtEnd);
        break;
      case Wait::Kind::Until:
        if (!endPhase) {
          try {
            // An empty condition is never ready.
            ready = w.until && w.until();
          } catch (const std::exception& ex) {
            logError(e.owner, "routine", ex.what());
            e.dead = true;
          }
        }
        break;
    }
    if (!ready || e.dead) continue;
    try {
      e.routine.resume();
    } catch (const std::exception& ex) {
      logError(e.owner, "routine", ex.what());
      e.dead = true;
      continue;
    }
    if (e.routine.done()) {
      e.dead = true;
      continue;
    }
    e.frame = time_.frameCount;
    e.suspendedAtEnd = endPhase;
    const Wait& next = e.routine.wait();
    // The new wait counts from now: a routine resumed at 5.02 that waits one second is ready at
    // 6.02.
    if (next.kind == Wait::Kind::ScaledSeconds) e.until = time_.time + next.seconds;
    if (next.kind == Wait::Kind::RealSeconds) e.until = time_.realtimeSinceStartup + next.seconds;
  }
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return r->dead; });
}

}  // namespace engine
