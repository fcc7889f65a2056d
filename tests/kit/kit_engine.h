// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine at 60 frames a second for the kit's tests, which build controls on it.

#include "engine/engine.h"
#include "engine/headless/headless_backend.h"

struct KitEngine {
  engine::HeadlessBackend backend{1.0 / 60};
  engine::SceneRegistry scenes;
  engine::Engine e{backend, scenes, 1};
  void frames(int n) {
    for (int i = 0; i < n; ++i) e.step();
  }
};
