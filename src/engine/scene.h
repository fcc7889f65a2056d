// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scenes and the registry of scene builders by name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
 public:
  Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
  const std::string& name() const { return name_; }
  bool persistent() const { return persistent_; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  bool persistent_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

// Builds a scene's objects: the work of a scene editor, as code.
using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry {
 public:
  void add(std::string_view name, SceneBuilder builder);
  // Exact name first, then a match that ignores letter case.
  const SceneBuilder* find(std::string_view name, std::string* canonicalName = nullptr) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, SceneBuilder, std::less<>> builders_;
};

}  // namespace engine
