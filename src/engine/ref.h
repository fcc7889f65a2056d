// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reference from a script to an object or component that may be removed. It never dangles:
// once its object is gone, get() answers nullptr and operator-> raises MissingReference, which the
// frame loop catches and logs like any other script error.
//
// Scripts declare their reference fields once, in fields(): copies of an object tree re-point
// every declared field into the copy, and the scene check finds fields a scene left empty.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Component;
class CloneMap;

struct MissingReference : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The part of a reference that needs no knowledge of its target's type.
class RefBase {
 public:
  // Whether the reference was ever set (even if its target is gone now).
  bool assigned() const { return object_ != nullptr || component_ != nullptr; }
  // Whether it is set and its target's object is still alive.
  bool live() const;
  // The referenced object, or the object holding the referenced component (nullptr when unset).
  GameObject* targetObject() const;
  // Points the reference at the copy of its target, when the target was copied.
  void repoint(const CloneMap& map);

 protected:
  void setObject(GameObject* o);
  void setComponent(Component* c);
  GameObject* object_ = nullptr;
  Component* component_ = nullptr;
  std::weak_ptr<GameObject> owner_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if constexpr (std::is_base_of_v<GameObject, T>) {
      setObject(target);
    } else {
      setComponent(target);
    }
  }
  Ref(T& target) : Ref(&target) {}

  T* get() const { return live() ? raw() : nullptr; }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  explicit operator bool() const { return live(); }
  T* raw() const {
    if constexpr (std::is_base_of_v<GameObject, T>) {
      return static_cast<T*>(object_);
    } else {
      return static_cast<T*>(component_);
    }
  }

 private:
  T& deref() const {
    if (T* p = get()) return *p;
    throw MissingReference(assigned() ? "the object of this reference has been removed"
                                      : "a reference was used before it was set");
  }
};

// Whether the scene must fill a field, or the script may leave it; Found: the script fills it
// itself at start, looking up an object by a name of its own (a picture "Picture" + page, a
// button "button" + number), so the object is named by that rule rather than after the field.
// A control's binding to the script it calls is visited as a field too.
enum class FieldUse { Filled, Optional, Found, Binding };

// Walks the reference fields that a script declares in Component::fields().
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void visit(const char* name, RefBase& ref, FieldUse use) = 0;

  FieldVisitor& operator()(const char* name, RefBase& ref) {
    visit(name, ref, FieldUse::Filled);
    return *this;
  }
  template <class T>
  FieldVisitor& operator()(const char* name, std::vector<Ref<T>>& refs) {
    for (auto& r : refs) visit(name, r, FieldUse::Filled);
    return *this;
  }
  FieldVisitor& optional(const char* name, RefBase& ref) {
    visit(name, ref, FieldUse::Optional);
    return *this;
  }
  FieldVisitor& found(const char* name, RefBase& ref) {
    visit(name, ref, FieldUse::Found);
    return *this;
  }
};

}  // namespace engine
