// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Objects of a scene: a name, a tag, an active flag, a transform and components, in a tree.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Scene;
class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  // The object's rectangle in its local units, centred on its position: the drawn size of its
  // pictures and labels and the area that takes presses.
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }

  Vec3 position() const;  // world
  void setPosition(Vec3 world);
  // World rotation as Euler degrees: the sum of the chain, exact for the single-axis turns of 2D.
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 world);

  // Moves along the object's own axes (rotation applied, scale not).
  void translate(Vec3 delta);
  Vec3 up() const;
  Vec3 right() const;

  Mat4 localMatrix() const { return Mat4::trs(localPosition_, localEuler_, localScale_); }
  Mat4 worldMatrix() const;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  Vec2 size_{};
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Showing an object wakes its components that never woke.
  void setActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get())) return p;
    return nullptr;
  }
  // This object or any descendant, depth first, hidden ones included.
  template <class T>
  T* getComponentInChildren() const {
    if (auto p = getComponent<T>()) return p;
    for (auto& ch : children_)
      if (auto p = ch->getComponentInChildren<T>()) return p;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
    for (auto& ch : children_) ch->getComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // A direct child by name, or a path "A/B/C" below this object.
  GameObject* child(std::string_view nameOrPath) const;
  // Moves the object under a new parent (nullptr: a root of its scene).
  void setParent(GameObject* parent, bool keepWorldPosition = true);
  int siblingIndex() const;
  // Moves the object to the end of its parent's children: drawn after its siblings.
  void setAsLastSibling();

  Engine& engine() const { return *engine_; }
  Scene* scene() const { return scene_; }
  bool destroyed() const { return destroyed_; }
  // "Root/Parent/Name"
  std::string path() const;
  std::uint64_t id() const { return id_; }

 private:
  friend class Engine;
  friend class Scene;
  void attach(std::unique_ptr<Component> c);
  void setSceneRecursive(Scene* s);

  Engine* engine_;
  Scene* scene_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyed_ = false;
  std::uint64_t id_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Maps the objects and components of an original tree to their copies.
class CloneMap {
 public:
  // The copy of an original, or the original itself when it is outside the copied tree.
  GameObject* map(GameObject* original) const;
  Component* map(Component* original) const;
  void add(GameObject* from, GameObject* to) { objects_[from] = to; }
  void add(Component* from, Component* to) { components_[from] = to; }

 private:
  std::unordered_map<GameObject*, GameObject*> objects_;
  std::unordered_map<Component*, Component*> components_;
};

}  // namespace engine
