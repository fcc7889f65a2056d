// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small looks into a harness-driven screen shared by the progress screen tests.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "scene_harness.h"

namespace fwtest {

// Active objects of that name (copies of a hidden template, for instance).
inline std::vector<engine::GameObject*> shown(SceneHarness& h, const std::string& name) {
  std::vector<engine::GameObject*> out;
  h.engine().forEachActiveObject([&](engine::GameObject& o) {
    if (o.name() == name) out.push_back(&o);
  });
  return out;
}

inline std::string text3d(const engine::GameObject& o) {
  auto* t = o.getComponentInChildren<engine::Text3D>();
  return t ? t->text : "";
}

// Every file under thongtin/ with its bytes: "no file touched" compares two of these.
inline std::map<std::string, std::string> recordFolder(const SceneHarness& h) {
  std::map<std::string, std::string> out;
  const std::filesystem::path dir = std::filesystem::path(h.appFolder()) / "thongtin";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    out[entry.path().filename().string()] = s.str();
  }
  return out;
}

inline std::string lines(std::initializer_list<long long> values) {
  std::string out;
  for (auto v : values) out += std::to_string(v) + "\n";
  return out;
}

}  // namespace fwtest
