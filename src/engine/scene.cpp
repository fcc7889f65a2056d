// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene.h"

#include <algorithm>
#include <cctype>

namespace engine {

// Keeps scene builders in a map ordered by name; add() replaces a builder of the same name, and
// find() returns a pointer into the map along with the registered spelling.
void SceneRegistry::add(std::string_view name, SceneBuilder builder) {
  builders_[std::string(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::find(std::string_view name, std::string* canonical) const {
  if (auto it = builders_.find(name); it != builders_.end()) {
    if (canonical) *canonical = it->first;
    return &it->second;
  }
  auto lower = [](std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
  };
  const std::string wanted = lower(name);
  // Names differing only in case can both match; the first in map order is taken, so "MENU" comes
  // before "Menu".
  for (auto& [n, b] : builders_)
    if (lower(n) == wanted) {
      if (canonical) *canonical = n;
      return &b;
    }
  return nullptr;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, b] : builders_) out.push_back(n);
  return out;
}

}  // namespace engine
