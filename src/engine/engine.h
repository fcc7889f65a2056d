// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform: the frame loop, scenes, objects, time, input, routines and delayed calls.
//
// One frame: clocks -> input -> start (new components) -> update -> triggers -> delayed calls and
// routines -> draw -> end-of-frame routines -> removals and scene changes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend.h"
#include "engine/focus.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {

class AsyncLoad {
 public:
  bool isDone() const { return done_; }
  const std::string& sceneName() const { return scene_; }

 private:
  friend class Engine;
  std::string scene_;
  std::int64_t requestedFrame_ = 0;
  bool done_ = false;
};

class Engine {
 public:
  Engine(Backend& backend, const SceneRegistry& scenes, std::uint32_t seed = 0x5eed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- Scenes
  // Replaces the loaded scenes at the end of this frame. Unknown names are logged and ignored.
  void loadScene(std::string_view name);
  // Builds the scene in the background; it replaces the loaded scenes on the frame it is ready.
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  // Builds the named scene now (the first scene of the program, and tests).
  bool loadSceneNow(std::string_view name);
  Scene* activeScene() const;
  std::vector<Scene*> loadedScenes() const;  // the active scene, then the kept objects' scene
  const SceneRegistry& sceneRegistry() const { return scenes_; }
  // Keeps a root object alive across scene loads.
  void dontDestroyOnLoad(GameObject& object);

  // --- Objects
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Copies of an object tree: at the original's world position and rotation, at a given one, or
  // under a parent.
  GameObject& instantiate(const GameObject& original);
  GameObject& instantiate(const GameObject& original, Vec3 position, Vec3 eulerAngles);
  GameObject& instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays = false);
  // Removes the object and its children at the end of the frame.
  void destroy(GameObject& object);

  // Active objects of the loaded scenes, by name or "Parent/Child" path.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    forEachActiveObject([&](GameObject& o) {
      for (auto& c : o.components())
        if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
    });
    return out;
  }
  void forEachActiveObject(const std::function<void(GameObject&)>& fn) const;
  void forEachObject(const std::function<void(GameObject&)>& fn) const;  // hidden ones too

  // Sends a named operation to every component of the active object with that name; an absent
  // object or operation is no error.
  void sendMessage(std::string_view objectName, std::string_view method, const MethodArg& arg = {});

  // --- Problems found while building: bindings that do not resolve. Each is logged once and kept
  // for the scene check.
  void reportBuildProblem(std::string what);
  const std::vector<std::string>& buildProblems() const { return buildProblems_; }

  // --- Templates loaded by resource name ("Pre/o97")
  void registerTemplate(std::string name, std::function<void(GameObject&)> builder);
  // The template object itself (built once): changes to it show in later copies. nullptr and a
  // log line when unknown.
  GameObject* loadResource(std::string_view name);
  // Whether a template of that name is registered (nothing is built or logged).
  bool hasTemplate(std::string_view name) const;

  // --- Time, random, input, audio
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
  float timeScale() const { return time_.timeScale; }
  Random& random() { return random_; }
  AudioOut& audio() { return backend_.audio(); }
  // The volume that an audio source takes when it wakes (1 until set; outlives scene loads), so
  // that a sound made after a scene's volume was applied plays at that volume too.
  void setNewSourceVolume(float v) { newSourceVolume_ = v < 0 ? 0 : v > 1 ? 1 : v; }
  float newSourceVolume() const { return newSourceVolume_; }
  bool getKey(std::string_view name) const;
  bool getKeyDown(std::string_view name) const;
  // Went down this frame, or was repeated by the system's key repeat while held (one step per
  // repeat, as a held arrow key walks).
  bool getKeyDownOrRepeat(std::string_view name) const;
  const InputState& input() const { return input_; }
  // The keyboard focus over the controls on screen.
  FocusNavigator& focus() { return focus_; }
  const FocusNavigator& focus() const { return focus_; }

  // --- Frames
  // Runs one frame; false once the program has been asked to quit.
  bool step();
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- Pointer, for the back-end's events and for tools and tests: press an object directly.
  void pointerDown(float x, float y);
  void pointerUp(float x, float y);
  void pointerMove(float x, float y);
  void pressObject(GameObject& object);    // down
  void releaseObject(GameObject& object);  // up over the same object
  void clickObject(GameObject& object) {
    pressObject(object);
    releaseObject(object);
  }
  // The object that a press at this point reaches (nullptr: none).
  GameObject* hitTest(float x, float y) const;
  // Whether the object takes presses itself or through a parent.
  static GameObject* pressTarget(GameObject* hit);
  // The logical-screen centre of an object.
  Vec2 screenPoint(const GameObject& object) const;
  // Typing into an input, as the keyboard would.
  void queueKey(std::string name);
  void queueText(std::string text);
  // An input method's composition, as the keyboard would show it (empty: none), and dropped files.
  void queueComposition(std::string text, int cursor);
  void queueDroppedFile(std::string path);

  // --- Screen
  DrawList buildDrawList() const;
  RgbImage captureScreen() { return backend_.capture(); }
  int screenWidth() const { return backend_.screenWidth(); }
  int screenHeight() const { return backend_.screenHeight(); }

  // Runs a callback of a component; an escaping error is logged and the frame goes on.
  template <class F>
  void guarded(Component& c, const char* what, F&& f);

 private:
  // What components and objects reach through their own operations (routines, delayed calls,
  // joining the frame loop).
  friend class Component;
  friend class GameObject;
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  void stopRoutines(const Component& owner);
  void scheduleInvoke(Component& owner, std::string name, double delay, double repeat);
  void cancelInvokes(const Component& owner, std::string_view name = {});
  bool hasInvokes(const Component& owner) const;
  void logError(const Component* c, const char* what, const std::string& message);
  void registerComponent(Component& c);
  void wakeTree(GameObject& root);
  std::uint64_t nextObjectId() { return ++objectIds_; }

  struct RoutineEntry;
  struct InvokeEntry;
  struct PendingLoad {
    std::string scene;
    std::shared_ptr<AsyncLoad> handle;  // null: an at-once load
  };

  void walkObjects(bool activeOnly, const std::function<void(GameObject&)>& fn) const;
  void replaceScenes(const std::string& name);
  void runStarts();
  void runUpdates();
  void runTriggers();
  void runInvokes();
  void runRoutines(bool endOfFrame);
  void flushRemovals();
  void applySceneChanges();
  void processInput();
  void purgeComponents();
  std::shared_ptr<GameObject> takeOut(GameObject& object);
  void cloneInto(const GameObject& from, GameObject& to, CloneMap& map);
  std::shared_ptr<GameObject> cloneTree(const GameObject& original, CloneMap& map);
  GameObject& placeClone(std::shared_ptr<GameObject> clone, GameObject* parent, const CloneMap& map);
  void deliverPointerUp(float x, float y, bool forceOver);

  Backend& backend_;
  const SceneRegistry& scenes_;
  Time time_;
  float newSourceVolume_ = 1;
  Random random_;
  InputState input_;
  std::vector<std::string> queuedKeys_;
  std::string queuedText_;
  std::optional<std::pair<std::string, int>> queuedComposition_;
  std::vector<std::string> queuedFiles_;
  FocusNavigator focus_;
  std::optional<TextInputArea> textInputArea_;  // the last one told to the back-end
  void tellTextInputArea();
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  Scene* buildTarget_ = nullptr;
  bool building_ = false;
  std::vector<std::unique_ptr<Scene>> retired_;

  std::vector<Component*> components_;  // creation order
  bool componentsDirty_ = false;
  std::vector<std::weak_ptr<GameObject>> removals_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<InvokeEntry> invokes_;
  std::vector<std::pair<std::weak_ptr<GameObject>, std::weak_ptr<GameObject>>> contacts_;
  std::weak_ptr<GameObject> pressed_;

  struct TemplateDef {
    std::string name;
    std::function<void(GameObject&)> builder;
    std::shared_ptr<GameObject> object;
  };
  std::vector<TemplateDef> templates_;

  std::uint64_t objectIds_ = 0;
  std::uint64_t componentSeq_ = 0;
  RoutineId routineIds_ = 0;
  bool quitRequested_ = false;
  std::vector<std::string> buildProblems_;
};

template <class F>
void Engine::guarded(Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    logError(&c, what, e.what());
  } catch (...) {
    logError(&c, what, "unknown error");
  }
}

}  // namespace engine
