// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted host whose persistent-data directory is a fresh folder, so the benchmarks use the
// real file code on a folder of their own. FERNWICK_BENCH_DIR picks the filesystem (default: the
// system temporary folder); the figures depend on it, since every rewrite is flushed to disk.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "device/host.h"
#include "device/scripted_host.h"
#include "engine/log.h"
#include "storage/path_app.h"

class BenchFolder {
 public:
  BenchFolder() {
    const char* base = std::getenv("FERNWICK_BENCH_DIR");
    root_ = std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path()) /
            ("fw-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
    auto host = std::make_unique<device::ScriptedHost>();
    host->setPersistentDataPath(root_.string());
    device::setHost(std::move(host));
    PathApp::reset();
    engine::platformLog().setEcho(false);
    PathApp::getPathFolder();
  }
  ~BenchFolder() {
    PathApp::reset();
    device::setHost(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string appFolder() const { return PathApp::getPathFolder(); }

 private:
  std::filesystem::path root_;
};
