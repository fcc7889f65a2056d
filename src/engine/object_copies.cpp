// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, copying and removing objects.

#include "engine/engine.h"

#include <algorithm>
#include <functional>

#include "engine/engine_internal.h"

namespace engine {

// --- Objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  if (parent) {
    obj->parent_ = parent;
    obj->scene_ = parent->scene_;
    parent->children_.push_back(obj);
  } else {
    // buildTarget_ takes precedence over the active scene for new roots; a child follows its
    // parent's scene instead, even when that is null.
    Scene* target = buildTarget_ ? buildTarget_ : active_.get();
    obj->scene_ = target;
    target->roots_.push_back(obj);
  }
  return *obj;
}

// Fills `to` from `from` and recurses into the children, recording each original and its copy in
// the map. The name is not copied, as the caller passes it at construction. Nothing is registered
// or woken here; placeClone does that once the tree has its place.
void Engine::cloneInto(const GameObject& from, GameObject& to, CloneMap& map) {
  to.tag_ = from.tag_;
  to.active_ = from.active_;
  to.transform_.localPosition_ = from.transform_.localPosition_;
  to.transform_.localEuler_ = from.transform_.localEuler_;
  to.transform_.localScale_ = from.transform_.localScale_;
  to.transform_.size_ = from.transform_.size_;
  map.add(const_cast<GameObject*>(&from), &to);
  for (auto& c : from.components_) {
    auto copy = c->clone();
    if (!copy) {
      log("Copy of \"" + from.path() + "\" goes without its " + c->typeName() + " (it cannot be copied)");
      // A skipped component never enters the map, so a copied reference to it keeps pointing at
      // the original's component.
      continue;
    }
    copy->owner_ = &to;
    map.add(c.get(), copy.get());
    to.components_.push_back(std::move(copy));
  }
  for (auto& ch : from.children_) {
    auto childCopy = std::make_shared<GameObject>(*this, ch->name_);
    childCopy->parent_ = &to;
    to.children_.push_back(childCopy);
    cloneInto(*ch, *childCopy, map);
  }
}

std::shared_ptr<GameObject> Engine::cloneTree(const GameObject& original, CloneMap& map) {
  auto copy = std::make_shared<GameObject>(*this, original.name_);
  cloneInto(original, *copy, map);
  struct Repoint : FieldVisitor {
    const CloneMap& map;
    explicit Repoint(const CloneMap& m) : map(m) {}
    void visit(const char*, RefBase& ref, FieldUse) override { ref.repoint(map); }
  } repoint{map};
  std::function<void(GameObject&)> repointAll = [&](GameObject& o) {
    for (auto& c : o.components_) c->fields(repoint);
    for (auto& ch : o.children_) repointAll(*ch);
  };
  // This needs a second pass: a component may refer to an object copied after it, so the map must
  // be complete before any reference is looked up.
  repointAll(*copy);
  return copy;
}

GameObject& Engine::placeClone(std::shared_ptr<GameObject> clone, GameObject* parent, const CloneMap&) {
  GameObject& ref = *clone;
  if (parent) {
    clone->parent_ = parent;
    parent->children_.push_back(clone);
    // The copied objects have no scene until now, and the registration below runs only when there
    // is one.
    clone->setSceneRecursive(parent->scene_);
  } else {
    Scene* target = buildTarget_ ? buildTarget_ : active_.get();
    target->roots_.push_back(clone);
    clone->setSceneRecursive(target);
  }
  if (ref.scene_) {
    std::function<void(GameObject&)> reg = [&](GameObject& o) {
      for (auto& c : o.components_) registerComponent(*c);
      for (auto& ch : o.children_) reg(*ch);
    };
    // The whole tree is registered before any of it is woken.
    reg(ref);
    if (ref.activeInHierarchy()) wakeTree(ref);
  }
  return ref;
}

GameObject& Engine::instantiate(const GameObject& original) {
  // Passes world values, so the copy of a nested object becomes a root at the same place. Its
  // local scale is copied as it stands, without the ancestors' scales.
  return instantiate(original, original.transform().position(), original.transform().eulerAngles());
}

GameObject& Engine::instantiate(const GameObject& original, Vec3 position, Vec3 euler) {
  CloneMap map;
  auto clone = cloneTree(original, map);
  // The clone becomes a root, where local and world values are the same.
  clone->transform_.localPosition_ = position;
  clone->transform_.localEuler_ = euler;
  return placeClone(std::move(clone), nullptr, map);
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  CloneMap map;
  auto clone = cloneTree(original, map);
  if (worldPositionStays && parent) {
    // The move below empties clone, but the parent's child list then owns the object, so raw stays
    // valid. The world pose can be set only after placing, as it is converted through the new
    // parent.
    auto* raw = clone.get();
    GameObject& placed = placeClone(std::move(clone), parent, map);
    raw->transform_.setPosition(original.transform().position());
    raw->transform_.setEulerAngles(original.transform().eulerAngles());
    return placed;
  }
  // Here the copied local values are kept, so under a parent the copy takes the same offset from
  // it as the original has from its own.
  return placeClone(std::move(clone), parent, map);
}

void Engine::destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Only queues the object: it stays in the tree, and destroyed_ is not set here. The weak pointer
  // keeps the queue from prolonging its life.
  removals_.push_back(object.weak_from_this());
}

// Unlinks the object with its subtree and hands ownership to the caller; if nobody else holds it,
// dropping the result frees it. Its scene_ is left set.
std::shared_ptr<GameObject> Engine::takeOut(GameObject& object) {
  auto self = object.shared_from_this();
  auto& list =
      object.parent_ ? object.parent_->children_ : (object.scene_ ? object.scene_->roots_ : object.children_);
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
  object.parent_ = nullptr;
  return self;
}

}  // namespace engine
