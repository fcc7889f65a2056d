// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh storage root per test: a scripted host whose persistent-data directory is a new
// temporary folder (no external dir, no Android candidates), and PathApp forgotten before and
// after, so the app data folder is <root>/.zuvovovez/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "device/host.h"
#include "device/scripted_host.h"
#include "engine/log.h"
#include "storage/path_app.h"

namespace fwtest {

// Memory-backed when the machine offers it: the level tests rewrite one record file (with an
// fsync each time) tens of thousands of times.
inline std::filesystem::path tempBase() {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return testing::TempDir();
}

inline std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Names of the entries of a folder, for "nothing else was left behind" checks.
inline std::vector<std::string> entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class AppFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::platformLog().setEcho(false);
    engine::platformLog().clear();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("fw-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    root_ = tempBase() / name;
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    auto h = std::make_unique<device::ScriptedHost>();
    h->setPersistentDataPath(root_.string());
    host_ = h.get();
    device::setHost(std::move(h));
    PathApp::reset();
  }

  void TearDown() override {
    PathApp::reset();
    device::setHost(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::filesystem::path appFolder() const { return root_ / ".zuvovovez"; }
  std::filesystem::path recordPath(const std::string& name) const { return appFolder() / "thongtin" / name; }

  std::filesystem::path root_;
  device::ScriptedHost* host_ = nullptr;
};

}  // namespace fwtest
