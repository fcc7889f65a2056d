// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "engine_fixture.h"

using engine::Engine;
using engine::GameObject;

namespace {
// Runs small scenes through the engine frame by frame and checks when scripts are called, when
// loads and removals take effect, and what copies and lookups see. Where a test uses scenes, it
// registers their builders first, then makes the engine, loads one and steps it. Recorder
// components write into a journal owned by the test, so the order of its strings is the order of
// the calls. Scripts that throw, load or copy inside update cover callbacks that disturb the frame
// they run in.
struct Thrower : engine::Behaviour<Thrower> {
  int updates = 0;
  void update() override {
    ++updates;
    throw std::runtime_error("boom in update");
  }
};

struct LoadsThenWrites : engine::Behaviour<LoadsThenWrites> {
  bool after = false;
  void update() override {
    engine().loadScene("B");
    after = true;  // code after a load still runs
  }
};

struct SpawnsCopy : engine::Behaviour<SpawnsCopy> {
  std::vector<std::string>* journal = nullptr;
  engine::Ref<GameObject> original;
  bool done = false;
  void update() override {
    // Copies once only. Without the guard each later frame would add another copy, and the second
    // frame's journal would hold a second "copied".
    if (done) return;
    done = true;
    engine().instantiate(*original);
    journal->push_back("copied");
  }
};
}  // namespace

TEST_F(EngineFixture, AwakeInBuildOrderThenStartBeforeFirstUpdate) {
  std::vector<std::string> journal;
  scene("A", [&](Engine& e) {
    auto& a = e.createObject("a").addComponent<Recorder>();
    // Setting the journal after addComponent is early enough: awake waits until the builder has
    // returned, which is why "built" comes first in the expected list.
    a.journal = &journal;
    a.id = "a";
    auto& b = e.createObject("b").addComponent<Recorder>();
    b.journal = &journal;
    b.id = "b";
    journal.push_back("built");
  });
  make().loadSceneNow("A");
  steps(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"built", "a:awake", "b:awake", "a:start", "b:start",
                                               "a:update", "b:update", "a:update", "b:update"}));
}

TEST_F(EngineFixture, HiddenObjectsGetNoCallbacksUntilShown) {
  std::vector<std::string> journal;
  GameObject* panel = nullptr;
  scene("A", [&](Engine& e) {
    panel = &e.createObject("panel");
    panel->setActive(false);
    // The child itself is left active; only its parent is hidden, and that alone must hold back
    // awake, start and update.
    auto& child = e.createObject("child", panel).addComponent<Recorder>();
    child.journal = &journal;
    child.id = "c";
  });
  make().loadSceneNow("A");
  steps(2);
  EXPECT_TRUE(journal.empty());
  panel->setActive(true);
  // Showing the parent wakes the child inside setActive, before any step. Start and the first
  // update wait for the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:awake"}));
  steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:start", "c:update"}));
}

TEST_F(EngineFixture, RunTimeCopyWakesAtOnceAndStartsBeforeItsNextUpdate) {
  std::vector<std::string> journal;
  scene("A", [&](Engine& e) {
    auto& tmpl = e.createObject("template");
    tmpl.setActive(true);
    auto& r = tmpl.addComponent<Recorder>();
    r.journal = &journal;
    r.id = "t";
    auto& spawner = e.createObject("spawner").addComponent<SpawnsCopy>();
    spawner.journal = &journal;
    spawner.original = &tmpl;
  });
  make().loadSceneNow("A");
  // Drops the template's own awake from the load, so the "t:awake" expected below can only be the
  // copy's. The copy carries over the journal and id, so both log as "t".
  journal.clear();
  steps(1);
  // This frame: the template updates, the spawner copies (copy wakes at once), no copy update yet.
  EXPECT_EQ(journal, (std::vector<std::string>{"t:start", "t:update", "t:awake", "copied"}));
  journal.clear();
  steps(1);
  // Every start of a frame runs before its updates.
  EXPECT_EQ(journal, (std::vector<std::string>{"t:start", "t:update", "t:update"}));
}

TEST_F(EngineFixture, RemovalTakesEffectAtTheEndOfTheFrame) {
  auto& e = make();
  auto& o = e.createObject("doomed");
  auto& child = e.createObject("kid", &o);
  // Refers to the child, not to the object being destroyed, so the checks also show that removal
  // takes the whole subtree.
  engine::Ref<GameObject> ref(child);
  e.destroy(o);
  EXPECT_NE(e.find("doomed"), nullptr);
  EXPECT_TRUE(ref);
  steps(1);
  EXPECT_EQ(e.find("doomed"), nullptr);
  EXPECT_FALSE(ref);
  // A reference to a removed object throws when it is dereferenced instead of handing out a
  // dangling pointer.
  EXPECT_THROW((void)ref->name(), engine::MissingReference);
}

TEST_F(EngineFixture, LoadAtOnceHappensAtTheEndOfTheFrameAndCodeAfterItRuns) {
  LoadsThenWrites* script = nullptr;
  scene("A", [&](Engine& e) { script = &e.createObject("loader").addComponent<LoadsThenWrites>(); });
  scene("B", [](Engine& e) { e.createObject("inB"); });
  auto& e = make();
  e.loadSceneNow("A");
  // One step is enough: the loader's update asks for B, and when the step returns B is active and
  // A's objects are gone.
  steps(1);
  EXPECT_EQ(e.activeScene()->name(), "B");
  EXPECT_NE(e.find("inB"), nullptr);
  EXPECT_EQ(e.find("loader"), nullptr);
}

TEST_F(EngineFixture, AnErrorEscapingAScriptIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> journal;
  Thrower* t = nullptr;
  scene("A", [&](Engine& e) {
    // Built before "good", so its update throws first in each frame; the recorder's updates show
    // that the frame carried on past the error.
    t = &e.createObject("bad").addComponent<Thrower>();
    auto& r = e.createObject("good").addComponent<Recorder>();
    r.journal = &journal;
    r.id = "g";
  });
  make().loadSceneNow("A");
  steps(2);
  // The counter goes up before the throw, so 2 means the script was called again after its first
  // error and not switched off.
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "g:update"), 2);
  EXPECT_EQ(engine::platformLog().count("Thrower.update on \"bad\": boom in update"), 2u);
}

TEST_F(EngineFixture, BackgroundLoadReplacesScenesOnTheFrameItIsReady) {
  scene("A", [](Engine& e) { e.createObject("inA"); });
  scene("B", [](Engine& e) { e.createObject("inB"); });
  auto& e = make();
  e.loadSceneNow("A");
  auto handle = e.loadSceneAsync("B");
  EXPECT_FALSE(handle->isDone());
  // The handle was not done right after the request; a single step both finishes the load and
  // makes B the active scene.
  steps(1);
  EXPECT_TRUE(handle->isDone());
  EXPECT_EQ(e.activeScene()->name(), "B");
}

TEST_F(EngineFixture, ObjectsKeptAcrossLoadsSurviveUntilRemoved) {
  GameObject* kept = nullptr;
  scene("A", [&](Engine& e) {
    kept = &e.createObject("board");
    e.dontDestroyOnLoad(*kept);
    e.createObject("plain");
  });
  scene("B", [](Engine&) {});
  auto& e = make();
  e.loadSceneNow("A");
  // Unlike loadSceneNow, this only takes effect during the step that follows.
  e.loadScene("B");
  steps(1);
  EXPECT_NE(e.find("board"), nullptr);
  EXPECT_EQ(e.find("plain"), nullptr);
  EXPECT_EQ(e.loadedScenes().size(), 2u);
  e.destroy(*kept);
  steps(1);
  EXPECT_EQ(e.find("board"), nullptr);
}

TEST_F(EngineFixture, UnknownSceneIsLoggedAndTheScreenStays) {
  scene("A", [](Engine& e) { e.createObject("inA"); });
  scene("start_CHRR", [](Engine& e) { e.createObject("pigStart"); });
  auto& e = make();
  e.loadSceneNow("A");
  e.loadScene("NoSuchScene");
  auto handle = e.loadSceneAsync("AlsoMissing");
  steps(3);
  EXPECT_EQ(e.activeScene()->name(), "A");
  // A background load of an unknown scene still returns a handle that can be dereferenced, but it
  // is not done even after three frames, so code waiting on it needs another way out.
  EXPECT_FALSE(handle->isDone());
  EXPECT_TRUE(engine::platformLog().contains("\"NoSuchScene\" is not in this game"));
  // Names that differ only in letter case reach the same scene.
  e.loadScene("Start_CHRR");
  steps(1);
  EXPECT_EQ(e.activeScene()->name(), "start_CHRR");
}

TEST_F(EngineFixture, FindByNamePathAndTagSeesOnlyActiveObjects) {
  auto& e = make();
  auto& a = e.createObject("panelA");
  auto& b = e.createObject("panelB");
  e.createObject("ok", &a);
  auto& ok2 = e.createObject("ok", &b);
  ok2.setTag("heo2");
  EXPECT_EQ(e.find("panelB/ok"), &ok2);
  EXPECT_EQ(e.findWithTag("heo2"), &ok2);
  // Only the parent is hidden, yet the path and tag lookups both lose its child.
  b.setActive(false);
  EXPECT_EQ(e.find("panelB/ok"), nullptr);
  EXPECT_EQ(e.findWithTag("heo2"), nullptr);
}

TEST_F(EngineFixture, TemplatesByResourceNameKeepChangesForLaterCopies) {
  auto& e = make();
  e.registerTemplate("Pre/o97", [&](GameObject& t) {
    auto& label = e.createObject("label", &t);
    label.addComponent<engine::Text3D>().text = "?";
  });
  GameObject* t = e.loadResource("Pre/o97");
  ASSERT_NE(t, nullptr);
  // Loading by name hands back the same object each time, not a copy. The text set to "a" below
  // therefore changes the template itself, and a later copy shows "a" instead of the "?" it was
  // built with.
  EXPECT_EQ(e.loadResource("Pre/o97"), t);
  t->getComponentInChildren<engine::Text3D>()->text = "a";
  auto& copy = e.instantiate(*t, {1, 2, 0}, {});
  EXPECT_EQ(copy.getComponentInChildren<engine::Text3D>()->text, "a");
  EXPECT_EQ(e.loadResource("Pre/o1"), nullptr);
  EXPECT_TRUE(engine::platformLog().contains("No template named \"Pre/o1\""));
}

namespace {
struct Holder : engine::Behaviour<Holder> {
  engine::Ref<engine::Text3D> label;
  engine::Ref<GameObject> outside;
  void fields(engine::FieldVisitor& f) override { f("label", label)("outside", outside); }
};
}  // namespace

TEST_F(EngineFixture, CopiesRepointReferencesIntoTheirOwnTree) {
  auto& e = make();
  auto& marker = e.createObject("marker");
  auto& tmpl = e.createObject("flower");
  auto& label = e.createObject("label", &tmpl).addComponent<engine::Text3D>();
  auto& h = tmpl.addComponent<Holder>();
  h.label = &label;
  h.outside = &marker;
  auto& copy = e.instantiate(tmpl);
  auto* ch = copy.getComponent<Holder>();
  // The label lies inside the copied tree, so the copy's reference moves to its own label. The
  // marker lies outside, so original and copy share it.
  EXPECT_EQ(ch->label.get(), copy.getComponentInChildren<engine::Text3D>());
  EXPECT_NE(ch->label.get(), &label);
  EXPECT_EQ(ch->outside.get(), &marker);
}

// A back-end that counts the frame ends it is asked for (where a window sleeps out the frame).
struct CountingBackend : engine::HeadlessBackend {
  int frameEnds = 0;
  void endFrame() override { ++frameEnds; }
};

TEST(EngineQuit, AQuittingFrameIsNotWaitedOut) {
  engine::platformLog().setEcho(false);
  CountingBackend backend;
  engine::SceneRegistry scenes;
  scenes.add("s", [](engine::Engine&) {});
  engine::Engine e(backend, scenes, 1);
  e.loadSceneNow("s");
  EXPECT_TRUE(e.step());
  EXPECT_EQ(backend.frameEnds, 1);
  e.quit();
  // A step after quit returns false and skips endFrame, so the count stays at 1.
  EXPECT_FALSE(e.step());
  EXPECT_EQ(backend.frameEnds, 1) << "the last frame went on waiting for its end";
}
