// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the game's real scenes on the headless back-end, with a temporary app data folder and a
// fixed seed, and lets a test drive them: step frames, press controls by object name, type into
// inputs, read labels, colours and visibility, see the sounds played and the scene reached.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device/scripted_host.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"

class SceneHarness {
 public:
  // fps: the fixed frame rate of the headless clock.
  explicit SceneHarness(std::uint32_t seed = 1, double fps = 60);
  ~SceneHarness();

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessBackend& backend() { return backend_; }
  device::ScriptedHost& host() { return *host_; }
  // The persistent-data folder (the storage root on the desktop) and the app data folder in it.
  const std::filesystem::path& dataDir() const { return dataDir_; }
  std::string appFolder() const;
  // Writes a file below the app data folder, making folders as needed.
  void writeAppFile(const std::string& relativePath, const std::string& content) const;
  std::string readAppFile(const std::string& relativePath) const;
  bool appFileExists(const std::string& relativePath) const;

  // Builds the scene now; false when the game has no such scene.
  bool load(const std::string& scene);
  void step(int frames = 1);
  void stepSeconds(double seconds);
  // Steps until the scene of that name is loaded; false if it is not reached within maxFrames.
  bool stepUntilScene(const std::string& scene, int maxFrames = 600);

  std::string currentScene() const;
  // Active objects by name or "Parent/Child" path (nullptr when absent or hidden).
  engine::GameObject* find(const std::string& nameOrPath) const;
  bool visible(const std::string& nameOrPath) const { return find(nameOrPath) != nullptr; }
  // Any object, hidden ones too.
  engine::GameObject* findAny(const std::string& nameOrPath) const;

  // Presses: down then up over the object. Each fails the current test when the object is absent.
  void click(const std::string& nameOrPath);
  void press(const std::string& nameOrPath);
  void release(const std::string& nameOrPath);
  void clickLabel(const std::string& text);
  void type(const std::string& nameOrPath, const std::string& text);
  void key(const std::string& name) { engine_->queueKey(name); }

  // The label of an object (its own or the first below it); "" when it has none.
  std::string label(const std::string& nameOrPath) const;
  engine::Color labelColor(const std::string& nameOrPath) const;
  // What the screen's save line ("trangthailuu") says; "" while it is hidden or absent.
  std::string saveLine() const { return visible("trangthailuu/Band") ? label("trangthailuu/Band") : ""; }

  std::vector<std::string> soundsPlayed() const { return backend_.recordedAudio().clipsPlayed(); }
  bool logged(const std::string& text) const;

 private:
  std::filesystem::path dataDir_;
  double fps_;
  device::ScriptedHost* host_ = nullptr;
  engine::HeadlessBackend backend_;
  engine::SceneRegistry scenes_;
  std::unique_ptr<engine::Engine> engine_;
};

// The active siblings whose rectangles (local position and size) overlap this object's, by name;
// the full-screen background is left out. For controls placed beside others on one canvas.
std::vector<std::string> overlappingSiblings(const engine::GameObject& object);
