// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/introspect.h"

#include <nlohmann/json.hpp>

#include "engine/ui.h"

namespace engine {

namespace {
// Reads the object tree to tell what text an object carries, which pressable object has a given
// text, and what the loaded scenes hold, as JSON. An object's own label is its Text or, failing
// that, its Text3D. The search by text keeps to active objects, while the dump lists inactive ones
// too and marks their state.
const Renderer* ownLabel(const GameObject& o) {
  if (auto* t = o.getComponent<Text>()) return t;
  if (auto* t = o.getComponent<Text3D>()) return t;
  return nullptr;
}

// The object's own label comes first, then its children depth first. Active flags are not checked,
// so labelOf can return the text of a hidden child.
const Renderer* firstLabel(const GameObject& o) {
  if (auto* l = ownLabel(o)) return l;
  for (auto& c : o.children())
    if (auto* l = firstLabel(*c)) return l;
  return nullptr;
}

std::string textOf(const Renderer* r) {
  if (auto* t = dynamic_cast<const Text*>(r)) return t->text;
  if (auto* t = dynamic_cast<const Text3D*>(r)) return t->text;
  return {};
}

// Tries the labels of the whole active subtree, not just the first, and needs the exact text. An
// inactive object rules out everything below it.
bool anyLabelReads(const GameObject& o, std::string_view text) {
  if (!o.activeSelf()) return false;
  if (auto* l = ownLabel(o); l && textOf(l) == text) return true;
  for (auto& c : o.children())
    if (anyLabelReads(*c, text)) return true;
  return false;
}
}  // namespace

std::optional<std::string> labelOf(const GameObject& object) {
  if (auto* l = firstLabel(object)) return textOf(l);
  return std::nullopt;
}

std::optional<Color> labelColorOf(const GameObject& object) {
  if (auto* l = firstLabel(object)) return l->color;
  return std::nullopt;
}

GameObject* findPressableByLabel(const Engine& engine, std::string_view text) {
  GameObject* found = nullptr;
  // Later in the walk is drawn later, so the last match is the top-most.
  engine.forEachActiveObject([&](GameObject& o) {
    bool pressable = false;
    for (auto& c : o.components())
      if (c->handlesPointer() && c->enabled()) pressable = true;
    // A parent is visited before its children, so when both are pressable and the text lies in the
    // child, the child is returned.
    if (pressable && anyLabelReads(o, text)) found = &o;
  });
  return found;
}

std::string dumpJson(const Engine& engine) {
  nlohmann::json root;
  root["frame"] = engine.time().frameCount;
  root["timeScale"] = engine.timeScale();
  // The control with the keyboard focus, when it is shown.
  if (engine.focus().visible())
    root["focus"] = engine.focus().focused()->path();
  else
    root["focus"] = nullptr;
  auto& scenes = root["scenes"] = nlohmann::json::array();
  for (Scene* s : engine.loadedScenes()) {
    nlohmann::json scene;
    scene["name"] = s->name();
    auto& objects = scene["objects"] = nlohmann::json::array();
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
      if (o.destroyed()) return;
      nlohmann::json j;
      j["path"] = o.path();
      j["name"] = o.name();
      j["tag"] = o.tag();
      j["active"] = o.activeInHierarchy();
      const Vec3 p = o.transform().position();
      j["position"] = {p.x, p.y, p.z};
      if (auto* l = ownLabel(o)) {
        j["label"] = textOf(l);
        j["color"] = {l->color.r, l->color.g, l->color.b, l->color.a};
      }
      // The list is flat, with parents before their children; the path shows where each object
      // belongs.
      objects.push_back(std::move(j));
      for (auto& c : o.children()) walk(*c);
    };
    for (auto& r : s->roots()) walk(*r);
    scenes.push_back(std::move(scene));
  }
  // Invalid UTF-8 in a name or label is replaced in the output; the default handler would throw
  // and lose the whole dump.
  return root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
