// SPDX-License-Identifier: GPL-3.0-or-later
// Scene loading: at once, in the background, the first scene, kept objects, and templates by name.

#include "engine/engine.h"

#include <algorithm>

#include "engine/engine_internal.h"

namespace engine {

// --- Scenes

void Engine::loadScene(std::string_view name) {
  // find() fills in the registered spelling, so the queue holds "Menu" even when a script asks for
  // "menu".
  std::string canonical;
  if (!scenes_.find(name, &canonical)) {
    log("Scene \"" + std::string(name) + "\" is not in this game; staying on \"" + active_->name() + "\"");
    return;
  }
  // The load is only queued here, so the calling script carries on in the old scene; the null
  // handle means the caller gets nothing to follow it by.
  pendingLoads_.push_back({canonical, nullptr});
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(std::string_view name) {
  auto handle = std::make_shared<AsyncLoad>();
  // Filled in before the lookup, so the caller gets a usable handle even for an unknown name.
  handle->scene_ = std::string(name);
  handle->requestedFrame_ = time_.frameCount;
  std::string canonical;
  if (!scenes_.find(name, &canonical)) {
    log("Scene \"" + std::string(name) + "\" is not in this game; staying on \"" + active_->name() + "\"");
    return handle;  // never done: the screen stays as it was
  }
  handle->scene_ = canonical;
  // The queue and the caller share the handle, so either may let go of it first.
  pendingLoads_.push_back({canonical, handle});
  return handle;
}

bool Engine::loadSceneNow(std::string_view name) {
  std::string canonical;
  if (!scenes_.find(name, &canonical)) {
    log("Scene \"" + std::string(name) + "\" is not in this game");
    return false;
  }
  // Unlike the queued loads, this swaps the scene before returning, so objects of the old scene
  // are already marked destroyed when the caller goes on.
  replaceScenes(canonical);
  return true;
}

Scene* Engine::activeScene() const { return active_.get(); }

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out{active_.get()};
  // The kept scene is listed only while it holds objects.
  if (kept_ && !kept_->roots_.empty()) out.push_back(kept_.get());
  return out;
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  // An object already kept is left alone; the second test stops a root without a scene from
  // matching while kept_ is still null.
  if (root->scene_ == kept_.get() && kept_) return;
  if (!root->scene_) return;
  if (!kept_) kept_ = std::make_unique<Scene>("DontDestroyOnLoad", true);
  // This share keeps the object alive between leaving the old root list and joining the kept one.
  auto self = root->shared_from_this();
  auto& roots = root->scene_->roots_;
  // replaceScenes() marks what it reaches from the old scene's roots, so leaving this list is what
  // spares the object.
  roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
  kept_->roots_.push_back(self);
  root->setSceneRecursive(kept_.get());
}

void Engine::replaceScenes(const std::string& name) {
  const SceneBuilder* builder = scenes_.find(name);
  if (!builder) return;
  // The old scene's objects are gone from here on: references to them answer null.
  auto old = std::move(active_);
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroyed_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  for (auto& r : old->roots_) mark(*r);
  // active_ is null from the move above until the new scene is made, so nothing called in between
  // may rely on it.
  pressed_.reset();
  purgeComponents();
  retired_.push_back(std::move(old));

  active_ = std::make_unique<Scene>(name, false);
  buildTarget_ = active_.get();
  building_ = true;
  try {
    (*builder)(*this);
  } catch (const std::exception& e) {
    // The objects made before the failure stay and are woken below, so the game goes on in a
    // partly built scene.
    log("Building scene \"" + name + "\" failed: " + e.what());
  }
  building_ = false;
  buildTarget_ = nullptr;
  // Awake in build order, once the whole scene exists.
  const auto roots = active_->roots_;
  // The loop runs over a copy that shares ownership, so a waking script can change the scene's
  // root list, as dontDestroyOnLoad() does, without upsetting it.
  for (auto& r : roots)
    if (r->activeSelf()) wakeTree(*r);
  // Old scenes are freed only now: a builder may still have looked at kept objects.
  retired_.clear();
}

void Engine::registerTemplate(std::string name, std::function<void(GameObject&)> builder) {
  for (auto& t : templates_)
    if (t.name == name) {
      // Registering a name again replaces its builder and drops the built object, so the next
      // loadResource() builds anew.
      t.builder = std::move(builder);
      t.object.reset();
      return;
    }
  templates_.push_back({std::move(name), std::move(builder), nullptr});
}

bool Engine::hasTemplate(std::string_view name) const {
  for (auto& t : templates_)
    if (t.name == name) return true;
  return false;
}

GameObject* Engine::loadResource(std::string_view name) {
  for (auto& t : templates_) {
    if (t.name != name) continue;
    if (!t.object) {
      // The object is named after the last path part: "props/cup" gives "cup". Without a slash,
      // npos + 1 wraps to 0 and the whole name is used.
      t.object = std::make_shared<GameObject>(*this, std::string(name.substr(name.rfind('/') + 1)));
      try {
        // The object is stored before its builder runs, so after a failure later calls return the
        // same partly built object without trying again.
        t.builder(*t.object);
      } catch (const std::exception& e) {
        log("Template \"" + t.name + "\" failed to build: " + e.what());
      }
    }
    return t.object.get();
  }
  log("No template named \"" + std::string(name) + "\"");
  return nullptr;
}

}  // namespace engine
