// SPDX-License-Identifier: GPL-3.0-or-later
// The frame step and the components' lifecycle: awake, start, update, triggers, removals.

#include "engine/engine.h"

#include <algorithm>
#include <functional>

#include "engine/engine_internal.h"

namespace engine {

Engine::Engine(Backend& backend, const SceneRegistry& scenes, std::uint32_t seed)
    : backend_(backend), scenes_(scenes), random_(seed), active_(std::make_unique<Scene>("", false)) {}

Engine::~Engine() {
  // Routines hold frames that may refer to components; end them before the objects go.
  routines_.clear();
  invokes_.clear();
  components_.clear();
}

// --- Build problems

void Engine::reportBuildProblem(std::string what) {
  log("Scene \"" +
      (buildTarget_ ? buildTarget_->name()
       : active_    ? active_->name()
                    : std::string()) +
      "\": " + what);
  buildProblems_.push_back(std::move(what));
}

// --- Components, lifecycle

void Engine::registerComponent(Component& c) {
  if (c.seq_ != 0) return;
  c.seq_ = ++componentSeq_;
  components_.push_back(&c);
}

void Engine::wakeTree(GameObject& root) {
  if (building_ || root.destroyed_ || !root.scene_) return;
  if (!root.activeInHierarchy()) return;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.active_ || o.destroyed_) return;
    // Components added by an awake run in the same pass.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (c.awoken_) continue;
      c.awoken_ = true;
      guarded(c, "awake", [&] { c.awake(); });
    }
    const auto children = o.children_;
    for (auto& ch : children) walk(*ch);
  };
  walk(root);
}

void Engine::purgeComponents() {
  std::erase_if(components_, [](Component* c) { return !c->owner_ || c->owner_->destroyed_; });
  std::erase_if(routines_,
                [](const std::unique_ptr<RoutineEntry>& r) { return r->dead || !detail::live(r->object); });
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.dead || !detail::live(e.object); });
}

void Engine::logError(const Component* c, const char* what, const std::string& message) {
  std::string where;
  if (c) {
    where = c->typeName() + "." + what;
    if (c->owner_) where += " on \"" + c->owner_->path() + "\"";
  } else {
    where = what;
  }
  log("Error in " + where + ": " + message);
}

void Engine::runStarts() {
  const auto snapshot = components_;
  for (Component* c : snapshot) {
    if (c->started_ || !c->awoken_ || !detail::runnable(c)) continue;
    c->started_ = true;
    guarded(*c, "start", [&] { c->start(); });
  }
}

void Engine::runUpdates() {
  const auto snapshot = components_;
  for (Component* c : snapshot) {
    if (!c->started_ || !detail::runnable(c)) continue;
    guarded(*c, "update", [&] { c->update(); });
  }
}

// --- Frame

void Engine::flushRemovals() {
  if (removals_.empty()) return;
  std::vector<std::shared_ptr<GameObject>> doomed;
  const auto list = std::move(removals_);
  removals_.clear();
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroyed_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  for (auto& w : list) {
    auto o = w.lock();
    if (!o || o->destroyed_) continue;
    mark(*o);
    doomed.push_back(takeOut(*o));
  }
  purgeComponents();
  // doomed goes out of scope here: the objects and their components are freed.
}

void Engine::applySceneChanges() {
  while (!pendingLoads_.empty()) {
    PendingLoad& next = pendingLoads_.front();
    // A background load is ready on the frame after it was asked for.
    if (next.handle && next.handle->requestedFrame_ >= time_.frameCount) break;
    PendingLoad load = std::move(next);
    pendingLoads_.erase(pendingLoads_.begin());
    replaceScenes(load.scene);
    if (load.handle) load.handle->done_ = true;
  }
}

bool Engine::step() {
  double dt = backend_.beginFrame();
  if (dt < 0) dt = 0;
  if (dt > 1.0 / 3.0) dt = 1.0 / 3.0;  // a stall (a debugger, a slow disk) is not a time jump
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(dt);
  time_.deltaTime = static_cast<float>(dt * time_.timeScale);
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup += dt;

  processInput();
  runStarts();
  runUpdates();
  runTriggers();
  runInvokes();
  runRoutines(false);
  tellTextInputArea();
  if (backend_.drawsFrames()) backend_.render(buildDrawList());
  runRoutines(true);
  flushRemovals();
  applySceneChanges();
  // A program that is quitting does not wait out its last frame.
  if (!quitRequested_) backend_.endFrame();
  return !quitRequested_;
}

}  // namespace engine
