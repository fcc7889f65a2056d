// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "app/catalog.h"
#include "engine/introspect.h"
#include "engine/ui.h"
#include "learning/learning_record.h"
#include "storage/path_app.h"
#include "words/conn.h"

namespace fs = std::filesystem;

// Sets up a fresh headless run of the game and turns a test's calls into engine input, frames and
// lookups. The constructor resets the process-wide state, installs a scripted host that points at
// a temporary folder, and only then builds the engine from the registered scenes. Input helpers
// find an active object by name and pass it to the engine; label readers also see hidden objects.
// Log, host, connections and paths are shared by the whole process, so two harnesses alive at once
// would disturb each other.
SceneHarness::SceneHarness(std::uint32_t seed, double fps) : fps_(fps), backend_(1.0 / fps) {
  engine::platformLog().setEcho(false);
  engine::platformLog().setEnabled(true);
  engine::platformLog().clear();
  std::random_device rd;
  // Two random numbers in the name keep test processes running side by side out of each other's
  // folders.
  dataDir_ = fs::temp_directory_path() / ("fernwick-scene-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dataDir_);
  // Each harness starts as a new process would: nothing of an earlier test's plays (the games'
  // class-wide fields) or of its folders and connections (the process-wide pieces) is left.
  app::resetProcess();
  app::resetGames();
  auto host = std::make_unique<device::ScriptedHost>();
  host->setPersistentDataPath(dataDir_.string());
  host->setPackagePath(FERNWICK_PACKAGE_DIR);
  // The raw pointer is taken before ownership moves to the device layer; it is good for as long as
  // that layer keeps this host.
  host_ = host.get();
  device::setHost(std::move(host));
  app::registerScenes(scenes_);
  engine_ = std::make_unique<engine::Engine>(backend_, scenes_, seed);
  app::registerTemplates(*engine_);
}

SceneHarness::~SceneHarness() {
  // The engine goes first, so no scene object is left to use the connections, records and paths
  // reset below.
  engine_.reset();
  // The scripted host stays: a test may still look at what it recorded.
  Conn::reset();
  learning::LearningRecord::reset();
  PathApp::reset();
  std::error_code ec;
  // The error_code overload does not throw on a failed removal; an exception leaving a destructor
  // would end the whole test program.
  fs::remove_all(dataDir_, ec);
}

std::string SceneHarness::appFolder() const { return PathApp::getPathFolder(); }

void SceneHarness::writeAppFile(const std::string& rel, const std::string& content) const {
  const fs::path p = fs::path(appFolder()) / rel;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
}

// A missing file and an empty one both read as ""; appFileExists tells them apart.
std::string SceneHarness::readAppFile(const std::string& rel) const {
  std::ifstream in(fs::path(appFolder()) / rel, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool SceneHarness::appFileExists(const std::string& rel) const {
  return fs::exists(fs::path(appFolder()) / rel);
}

bool SceneHarness::load(const std::string& scene) { return engine_->loadSceneNow(scene); }

void SceneHarness::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->step();
}

void SceneHarness::stepSeconds(double seconds) {
  // Rounds to the nearest frame, as the cast alone cuts down: 0.33 s at 60 fps is 19.8, plus 0.5
  // is 20.3, so 20 frames and not 19.
  const int frames = static_cast<int>(seconds * fps_ + 0.5);
  step(frames);
}

// Looks before each step, so a scene already reached costs no frame, and once more at the end to
// count the last step.
bool SceneHarness::stepUntilScene(const std::string& scene, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (currentScene() == scene) return true;
    engine_->step();
  }
  return currentScene() == scene;
}

std::string SceneHarness::currentScene() const { return engine_->activeScene()->name(); }

engine::GameObject* SceneHarness::find(const std::string& name) const { return engine_->find(name); }

engine::GameObject* SceneHarness::findAny(const std::string& name) const {
  engine::GameObject* found = nullptr;
  const bool isPath = name.find('/') != std::string::npos;
  // The walk has no early stop, so later visits return at once and the first match wins. A path
  // may leave out its leading parents, but only at a slash: "A/B" matches "Canvas/A/B" and not
  // "Canvas/XA/B".
  engine_->forEachObject([&](engine::GameObject& o) {
    if (found) return;
    const std::string p = o.path();
    if ((!isPath && o.name() == name) ||
        (isPath && (p == name || (p.size() > name.size() && p.ends_with("/" + name)))))
      found = &o;
  });
  return found;
}

void SceneHarness::click(const std::string& name) {
  auto* o = find(name);
  // ASSERT_NE returns from this helper only. The failure is recorded and the null pointer is not
  // used, but the calling test carries on with its next line.
  ASSERT_NE(o, nullptr) << "no active object \"" << name << "\" on " << currentScene();
  engine_->clickObject(*o);
}

void SceneHarness::press(const std::string& name) {
  auto* o = find(name);
  ASSERT_NE(o, nullptr) << "no active object \"" << name << "\" on " << currentScene();
  engine_->pressObject(*o);
}

void SceneHarness::release(const std::string& name) {
  auto* o = find(name);
  ASSERT_NE(o, nullptr) << "no active object \"" << name << "\" on " << currentScene();
  engine_->releaseObject(*o);
}

void SceneHarness::clickLabel(const std::string& text) {
  auto* o = engine::findPressableByLabel(*engine_, text);
  ASSERT_NE(o, nullptr) << "nothing pressable reads \"" << text << "\" on " << currentScene();
  engine_->clickObject(*o);
}

void SceneHarness::type(const std::string& name, const std::string& text) {
  auto* o = find(name);
  ASSERT_NE(o, nullptr) << "no active object \"" << name << "\"";
  auto* field = o->getComponentInChildren<engine::InputField>();
  ASSERT_NE(field, nullptr) << "\"" << name << "\" is not a text input";
  field->setText(text);
}

// Hidden objects are read too, and an absent object gives the same "" as one without a label. A
// test that cares whether the text is on screen must also ask visible, as saveLine does.
std::string SceneHarness::label(const std::string& name) const {
  auto* o = findAny(name);
  if (!o) return "";
  return engine::labelOf(*o).value_or("");
}

engine::Color SceneHarness::labelColor(const std::string& name) const {
  auto* o = findAny(name);
  if (!o) return {};
  return engine::labelColorOf(*o).value_or(engine::Color{});
}

bool SceneHarness::logged(const std::string& text) const { return engine::platformLog().contains(text); }

std::vector<std::string> overlappingSiblings(const engine::GameObject& object) {
  struct Box {
    float left, bottom, right, top;
  };
  // Treats the local position as the centre: x 10 with width 4 spans 8 to 12. Scale and rotation
  // are not taken into account.
  const auto box = [](const engine::GameObject& o) {
    const engine::Vec3 p = o.transform().localPosition();
    const engine::Vec2 s = o.transform().size();
    return Box{p.x - s.x / 2, p.y - s.y / 2, p.x + s.x / 2, p.y + s.y / 2};
  };
  std::vector<std::string> found;
  if (!object.parent()) return found;
  const Box mine = box(object);
  for (const auto& other : object.parent()->children()) {
    if (other.get() == &object || !other->activeSelf() || other->name() == "Background") continue;
    const Box theirs = box(*other);
    // Strict comparisons, so boxes that merely touch do not count: 8 to 12 and 12 to 16 are
    // neighbours, not an overlap.
    if (mine.left < theirs.right && theirs.left < mine.right && mine.bottom < theirs.top &&
        theirs.bottom < mine.top)
      found.push_back(other->name());
  }
  return found;
}
