// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

// Keeps each component's table of named operations and hands delayed calls and routines to the
// engine. The header's expose() fills the table through addMethod; lookups then go by name, or by
// the bytes of a member pointer. The table works on an unattached component, but whatever needs
// the engine goes through gameObject() and throws std::logic_error until there is an owner.
std::string demangledName(const std::type_info& type) {
  int status = 0;
  char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && out ? out : type.name();
  // __cxa_demangle allocates its result with malloc, so it is freed here, after the copy into
  // name; freeing null after a failure does nothing.
  std::free(out);
  if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
  return name;
}

// Owner, sequence number and the awoken and started flags keep their defaults, so the copy can be
// registered and woken afresh. The copied operations still work because each receives its
// component as an argument.
Component::Component(const Component& other) : enabled_(other.enabled_), methods_(other.methods_) {}

Component::~Component() = default;

GameObject& Component::gameObject() const {
  if (!owner_) throw std::logic_error("component is not attached to an object");
  return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }
Engine& Component::engine() const { return gameObject().engine(); }

void Component::addMethod(std::string name, ArgKind kind, std::string key, Method m) {
  // Exposing a name again replaces its entry in place, which keeps names unique in the table.
  for (auto& entry : methods_)
    if (entry.name == name) {
      entry = {std::move(name), kind, std::move(key), std::move(m)};
      return;
    }
  methods_.push_back({std::move(name), kind, std::move(key), std::move(m)});
}

bool Component::hasMethod(std::string_view name) const { return methodArgKind(name).has_value(); }

std::optional<ArgKind> Component::methodArgKind(std::string_view name) const {
  for (auto& entry : methods_)
    if (entry.name == name) return entry.kind;
  return std::nullopt;
}

const std::string* Component::methodNameByKey(const std::string& key) const {
  // If one function was exposed under two names, the earlier entry wins.
  for (auto& entry : methods_)
    if (entry.key == key) return &entry.name;
  return nullptr;
}

bool Component::callMethod(std::string_view name, const MethodArg& arg) {
  for (auto& entry : methods_)
    if (entry.name == name) {
      auto call = entry.call;  // the table may change while the operation runs
      call(*this, arg);
      return true;
    }
  return false;
}

void Component::invoke(std::string name, float delay) {
  engine().scheduleInvoke(*this, std::move(name), delay, -1);
}

void Component::invokeRepeating(std::string name, float first, float every) {
  engine().scheduleInvoke(*this, std::move(name), first, every);
}

void Component::cancelInvoke() { engine().cancelInvokes(*this); }
void Component::cancelInvoke(std::string_view name) { engine().cancelInvokes(*this, name); }
// Tests the owner first, so an unattached component answers false where engine() would throw.
bool Component::isInvoking() const { return owner_ && engine().hasInvokes(*this); }

RoutineId Component::startCoroutine(Routine routine) {
  return engine().startRoutine(*this, std::move(routine));
}

void Component::stopCoroutine(RoutineId id) { engine().stopRoutine(id); }
void Component::stopAllCoroutines() { engine().stopRoutines(*this); }

}  // namespace engine
