// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine with scenes defined by each test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless_backend.h"

// Gives each test a headless backend at 1/50 s a frame, a scene registry and an engine with a
// fixed seed. A test registers its scenes, calls make(), and only then steps(), which dereferences
// `eng`.
struct EngineFixture : ::testing::Test {
  engine::HeadlessBackend backend{1.0 / 50.0};
  engine::SceneRegistry scenes;
  // Declared last, so it is destroyed before the backend and registry it was built with.
  std::unique_ptr<engine::Engine> eng;

  void SetUp() override {
    engine::platformLog().setEcho(false);
    engine::platformLog().clear();
    engine::platformLog().setEnabled(true);
  }
  engine::Engine& make() {
    eng = std::make_unique<engine::Engine>(backend, scenes, 7);
    return *eng;
  }
  void scene(const std::string& name, std::function<void(engine::Engine&)> build) {
    scenes.add(name, std::move(build));
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng->step();
  }
};

// Records the callbacks it gets, in order, into a shared journal.
struct Recorder : engine::Behaviour<Recorder> {
  std::vector<std::string>* journal = nullptr;
  std::string id;
  void note(const std::string& what) {
    // Without a journal the callbacks are simply not recorded.
    if (journal) journal->push_back(id + ":" + what);
  }
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
};
