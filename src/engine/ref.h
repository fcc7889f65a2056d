#pragma once
// A reference from a script to an object or component that may be removed. It never dangles:
// once its object is gone, get() answers nullptr and operator-> raises MissingReference, which the
// frame loop catches and logs like any other script error.

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class GameObject;

struct MissingReference : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
std::weak_ptr<GameObject> ownerOf(T* component);  // defined in object.h
bool alive(const std::shared_ptr<GameObject>& object);
}  // namespace detail

template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) owner_ = detail::ownerOf(target);
  }
  Ref(T& target) : Ref(&target) {}

  T* get() const {
    if (!ptr_) return nullptr;
    auto owner = owner_.lock();
    return owner && detail::alive(owner) ? ptr_ : nullptr;
  }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  explicit operator bool() const { return get() != nullptr; }
  // Whether the reference was ever set (even if its target is gone now).
  bool assigned() const { return ptr_ != nullptr; }
  T* raw() const { return ptr_; }

private:
  T& deref() const {
    if (T* p = get()) return *p;
    throw MissingReference(ptr_ ? "the object of this reference has been removed"
                                : "a reference was used before it was set");
  }
  T* ptr_ = nullptr;
  std::weak_ptr<GameObject> owner_;
};

}  // namespace engine
