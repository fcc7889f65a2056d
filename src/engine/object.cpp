// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

// --- References

bool RefBase::live() const {
  if (!assigned()) return false;
  auto owner = owner_.lock();
  // Both checks are needed: a shared pointer held elsewhere can keep an object in memory after it
  // was marked destroyed.
  return owner && !owner->destroyed();
}

GameObject* RefBase::targetObject() const {
  if (object_) return object_;
  // A component is owned by its object and dies with it, so live() has to pass before component_
  // is dereferenced.
  return component_ && live() ? &component_->gameObject() : nullptr;
}

void RefBase::setObject(GameObject* o) {
  object_ = o;
  component_ = nullptr;
  owner_ = o ? o->weak_from_this() : std::weak_ptr<GameObject>{};
}

void RefBase::setComponent(Component* c) {
  object_ = nullptr;
  component_ = c;
  owner_ = c && c->attached() ? c->gameObject().weak_from_this() : std::weak_ptr<GameObject>{};
}

// Called on the references of a fresh copy. The map returns its argument for anything outside the
// copied tree, so references to such targets stay as they are.
void RefBase::repoint(const CloneMap& map) {
  if (object_) {
    if (GameObject* copy = map.map(object_); copy != object_) setObject(copy);
  } else if (component_) {
    if (Component* copy = map.map(component_); copy != component_) setComponent(copy);
  }
}

// --- Transform

Transform* Transform::parent() const {
  auto* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Mat4 Transform::worldMatrix() const {
  Mat4 m = localMatrix();
  // Each ancestor multiplies on the left, so a point goes through the object's own matrix first
  // and the root's last.
  for (auto* p = owner_->parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  auto* p = owner_->parent();
  if (!p) return localPosition_;
  // The local position is in the parent's space, so the object's own rotation and scale play no
  // part here.
  return p->transform().worldMatrix().transformPoint(localPosition_);
}

void Transform::setPosition(Vec3 world) {
  auto* p = owner_->parent();
  // Reverses position(). Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored
  // as local x = 2.
  localPosition_ = p ? p->transform().worldMatrix().inverseAffine().transformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
  Vec3 e = localEuler_;
  for (auto* p = owner_->parent(); p; p = p->parent()) e = e + p->transform().localEulerAngles();
  return e;
}

void Transform::setEulerAngles(Vec3 world) {
  Vec3 parentEuler{};
  if (auto* p = owner_->parent()) parentEuler = p->transform().eulerAngles();
  // World angles are sums along the chain, so the parent's share is subtracted: 90 under a parent
  // turned by 30 is stored as 60.
  localEuler_ = world - parentEuler;
}

Vec3 Transform::up() const {
  Mat4 r = Mat4::rotation(eulerAngles());
  return r.transformVector({0, 1, 0});
}

Vec3 Transform::right() const {
  Mat4 r = Mat4::rotation(eulerAngles());
  return r.transformVector({1, 0, 0});
}

void Transform::translate(Vec3 delta) {
  // Only rotation is applied, so delta is a length in world units whatever the scales in the
  // chain.
  const Vec3 worldDelta = Mat4::rotation(eulerAngles()).transformVector(delta);
  setPosition(position() + worldDelta);
}

// --- GameObject

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), id_(engine.nextObjectId()), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::setActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  // The flag has to be set before this test, which reads it. Under a hidden ancestor nothing wakes
  // here.
  if (on && scene_ && activeInHierarchy()) engine_->wakeTree(*this);
}

GameObject* GameObject::child(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    // Without a slash, find gives npos and substr takes the whole rest, so the last part needs no
    // case of its own.
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    // Among children of the same name the first is followed, with no return to the others if the
    // rest of the path is missing below it.
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves this object and gives nullptr, not the object itself.
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

int GameObject::siblingIndex() const {
  // An object with neither parent nor scene searches its own children, does not find itself and
  // gets 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::setAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  // Keeps the object alive between erase and push_back, when the list no longer owns it.
  auto self = shared_from_this();
  auto it = std::find(list.begin(), list.end(), self);
  if (it == list.end()) return;
  list.erase(it);
  list.push_back(self);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  for (auto* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Both world values are computed through the parent chain, so they must be read before parent_
  // changes.
  const Vec3 worldPos = transform_.position();
  const Vec3 worldEuler = transform_.eulerAngles();
  auto self = shared_from_this();
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  from.erase(std::remove(from.begin(), from.end(), self), from.end());
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(self);
    // Descendants hold their own scene pointer, so a move between scenes has to update the whole
    // subtree.
    if (parent->scene_ != scene_) setSceneRecursive(parent->scene_);
  } else if (scene_) {
    scene_->roots_.push_back(self);
  }
  if (keepWorldPosition) {
    // Position goes through the new parent's inverse matrix. The local scale is not adjusted, so
    // the object's world size can change under a parent of another scale.
    transform_.setPosition(worldPos);
    transform_.setEulerAngles(worldEuler);
  }
}

void GameObject::setSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->setSceneRecursive(s);
}

std::string GameObject::path() const {
  std::string p = name_;
  for (auto* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the move below empties c. The component stays at this address even when the
  // vector grows.
  Component& ref = *c;
  components_.push_back(std::move(c));
  // Outside a scene the component is only stored, neither registered nor woken.
  if (scene_) {
    engine_->registerComponent(ref);
    if (activeInHierarchy()) engine_->wakeTree(*this);
  }
}

// --- CloneMap

GameObject* CloneMap::map(GameObject* original) const {
  auto it = objects_.find(original);
  return it == objects_.end() ? original : it->second;
}

Component* CloneMap::map(Component* original) const {
  auto it = components_.find(original);
  return it == components_.end() ? original : it->second;
}

}  // namespace engine
