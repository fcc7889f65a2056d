// SPDX-License-Identifier: GPL-3.0-or-later
// Finding objects by name, path and tag, and messages to an object by name.

#include "engine/engine.h"

#include <functional>

#include "engine/engine_internal.h"

namespace engine {

// Walks the loaded scenes depth first, each parent before its children, and answers the name, path
// and tag lookups from that one walk. The lookups use its active-only form, where an inactive
// object hides its whole subtree, so sendMessage reaches only an object that find can return. A
// destroyed object is skipped with its children in both forms.
void Engine::walkObjects(bool activeOnly, const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (o.destroyed_ || (activeOnly && !o.active_)) return;
    fn(o);
    // Copies: the callback may add or remove children.
    const auto children = o.children_;
    for (auto& c : children) walk(*c);
  };
  for (Scene* s : loadedScenes()) {
    const auto roots = s->roots_;
    for (auto& r : roots) walk(*r);
  }
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const { walkObjects(false, fn); }

void Engine::forEachActiveObject(const std::function<void(GameObject&)>& fn) const { walkObjects(true, fn); }

GameObject* Engine::find(std::string_view nameOrPath) const {
  GameObject* found = nullptr;
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  // The leading slash lets a partial path match only at a whole name: "B/C" is found in "A/B/C"
  // but not in "A/XB/C".
  const std::string suffix = "/" + std::string(nameOrPath);
  forEachActiveObject([&](GameObject& o) {
    // The walk cannot be stopped early, so later objects are passed over and the first match in
    // walk order wins.
    if (found) return;
    if (!isPath) {
      if (o.name() == nameOrPath) found = &o;
      return;
    }
    const std::string p = o.path();
    if (p == nameOrPath ||
        (p.size() > suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0))
      found = &o;
  });
  return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  auto all = findGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachActiveObject([&](GameObject& o) {
    if (o.tag() == tag) out.push_back(&o);
  });
  return out;
}

void Engine::sendMessage(std::string_view objectName, std::string_view method, const MethodArg& arg) {
  GameObject* target = find(objectName);
  if (!target) return;
  for (auto& c : target->components_) {
    Component& comp = *c;
    guarded(comp, "message", [&] { comp.callMethod(method, arg); });
  }
}

}  // namespace engine
