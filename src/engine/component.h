// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Components: the scripts and built-ins that live on objects. A script derives from
// Behaviour<Self> and overrides the callbacks it needs; it exposes named operations with expose()
// so that delayed calls, scene bindings and messages can reach them by name.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class CloneMap;

using MethodArg = std::variant<std::monostate, int, float, std::string>;
// The argument an operation takes, in the order of MethodArg's alternatives.
enum class ArgKind { None, Int, Float, String };
inline ArgKind argKindOf(const MethodArg& a) { return static_cast<ArgKind>(a.index()); }

struct PointerEvent {
  float x = 0, y = 0;      // logical screen pixels
  bool overTarget = true;  // for pointer up: whether the pointer is still over the pressed object
};

std::string demangledName(const std::type_info& type);

class Component {
 public:
  Component() = default;
  // Copies the fields; the copy belongs to no object until it is attached.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const;
  Transform& transform() const;
  Engine& engine() const;
  bool attached() const { return owner_ != nullptr; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // Lifecycle, called by the frame loop while the object is active.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}

  // Pointer: a component that returns true from handlesPointer() makes its object a press target.
  virtual bool handlesPointer() const { return false; }
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}

  // Called once when another trigger area begins to overlap this object's trigger area.
  virtual void onTriggerEnter2D(GameObject& /*other*/) {}

  // Named operations.
  bool hasMethod(std::string_view name) const;
  // The kind of argument the named operation takes (nullopt: no such operation).
  std::optional<ArgKind> methodArgKind(std::string_view name) const;
  // The name under which an operation was exposed (nullptr: it was not).
  template <class C, class Fn>
  const std::string* exposedName(Fn C::*fn) const {
    return methodNameByKey(methodKey(fn));
  }
  // Returns false when there is no operation of that name; errors inside it propagate.
  bool callMethod(std::string_view name, const MethodArg& arg = {});

  // Delayed and repeated calls of a named operation, on scaled time.
  void invoke(std::string name, float delaySeconds);
  void invokeRepeating(std::string name, float firstDelay, float repeatEvery);
  void cancelInvoke();
  void cancelInvoke(std::string_view name);
  bool isInvoking() const;

  // Routines owned by this component's object.
  RoutineId startCoroutine(Routine routine);
  void stopCoroutine(RoutineId id);
  void stopAllCoroutines();

  virtual std::unique_ptr<Component> clone() const = 0;
  // Declares the reference fields: a copy of the object tree re-points each into the copy, and
  // the scene check reports the ones a scene left empty.
  virtual void fields(FieldVisitor&) {}
  virtual std::string typeName() const { return demangledName(typeid(*this)); }

 protected:
  template <class T>
  void expose(std::string name, void (T::*fn)()) {
    addMethod(std::move(name), ArgKind::None, methodKey(fn),
              [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class T>
  void expose(std::string name, void (T::*fn)(int)) {
    addMethod(std::move(name), ArgKind::Int, methodKey(fn), [fn](Component& c, const MethodArg& a) {
      (static_cast<T&>(c).*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
    });
  }
  template <class T>
  void expose(std::string name, void (T::*fn)(float)) {
    addMethod(std::move(name), ArgKind::Float, methodKey(fn), [fn](Component& c, const MethodArg& a) {
      (static_cast<T&>(c).*fn)(std::holds_alternative<float>(a) ? std::get<float>(a) : 0.0f);
    });
  }
  template <class T>
  void expose(std::string name, void (T::*fn)(const std::string&)) {
    addMethod(std::move(name), ArgKind::String, methodKey(fn), [fn](Component& c, const MethodArg& a) {
      static const std::string empty;
      (static_cast<T&>(c).*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : empty);
    });
  }

 private:
  friend class GameObject;
  friend class Engine;
  using Method = std::function<void(Component&, const MethodArg&)>;
  struct MethodEntry {
    std::string name;
    ArgKind kind;
    std::string key;  // the bytes of the member pointer, to find a typed binding's name
    Method call;
  };
  // Member pointers of one class compare equal by their bytes.
  template <class Fn>
  static std::string methodKey(const Fn& fn) {
    return std::string(reinterpret_cast<const char*>(&fn), sizeof(fn));
  }
  void addMethod(std::string name, ArgKind kind, std::string key, Method m);
  const std::string* methodNameByKey(const std::string& key) const;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  std::uint64_t seq_ = 0;
  std::vector<MethodEntry> methods_;
};

// Base of every script and built-in: gives it a copy operation for object copies.
template <class Self, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    if constexpr (std::is_copy_constructible_v<Self>) {
      return std::make_unique<Self>(static_cast<const Self&>(*this));
    } else {
      return nullptr;  // the copy of the object goes without this component (logged)
    }
  }
};

}  // namespace engine
