// SPDX-License-Identifier: GPL-3.0-or-later
// Builds every scene of the game headless and fails on what would otherwise show only when a
// player presses the wrong control: a binding that does not resolve, a reference field that the
// scene left empty, an object named after none of the fields that refer to it, and a scene name
// that no scene answers to.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "scene_harness.h"
#include "shell/scene_names.h"

namespace {

bool registered(const engine::SceneRegistry& registry, std::string_view name) {
  std::string canonical;
  return registry.find(name, &canonical) && canonical == name;
}

// Reference fields that the scene should have filled and did not.
struct EmptyFields : engine::FieldVisitor {
  std::string where;
  const engine::GameObject* owner = nullptr;
  const engine::Component* component = nullptr;
  std::vector<std::string> found;
  void visit(const char* name, engine::RefBase& ref, engine::FieldUse use) override {
    const bool required = use == engine::FieldUse::Filled || use == engine::FieldUse::Found;
    if (required && !ref.assigned()) found.push_back(where + "." + name);
  }
  std::vector<std::string> result() const { return found; }
};

template <class Check>
std::vector<std::string> checkFields(engine::Engine& e) {
  Check check;
  e.forEachObject([&](engine::GameObject& o) {
    for (auto& c : o.components()) {
      check.where = o.path() + " " + c->typeName();
      check.owner = &o;
      check.component = c.get();
      c->fields(check);
    }
  });
  return check.result();
}

// Objects that fields refer to and that are named after none of them. Tools and input scripts
// find objects by these names. An object passes when it is named after one of the fields that
// refer to it, or numbered after it for a row of them ("cotdung" -> "cotdung0", "t1" -> "t2"),
// or after a script it carries (a manager object). Nothing is asked of an object that a script
// finds by a name of its own (FieldUse::Found), of the script's own object or one above it (its
// audio source, its animator), of a resource template (no scene's object), or of the parts of a
// platform widget (a text input's label and placeholder).
struct MisnamedTargets : engine::FieldVisitor {
  std::string where;
  const engine::GameObject* owner = nullptr;
  const engine::Component* component = nullptr;
  struct Uses {
    std::set<std::string> fields;
    std::vector<std::string> refs;
    bool foundByName = false;
  };
  std::map<const engine::GameObject*, Uses> targets;

  void visit(const char* name, engine::RefBase& ref, engine::FieldUse use) override {
    const engine::GameObject* target = ref.targetObject();
    if (use == engine::FieldUse::Binding || !target || !target->scene()) return;
    if (dynamic_cast<const engine::InputField*>(component)) return;
    for (auto* o = owner; o; o = o->parent())
      if (o == target) return;
    Uses& uses = targets[target];
    if (use == engine::FieldUse::Found) uses.foundByName = true;
    uses.fields.insert(name);
    uses.refs.push_back(where + "." + name);
  }

  static std::string stem(const std::string& s) { return s.substr(0, s.find_last_not_of("0123456789") + 1); }
  static bool namedAfter(const std::string& object, const std::string& field) {
    if (object == field) return true;
    const std::string objectStem = stem(object);
    if (objectStem.size() == object.size()) return false;  // no number
    return objectStem == field || objectStem == stem(field);
  }

  std::vector<std::string> result() const {
    std::vector<std::string> found;
    for (const auto& [target, uses] : targets) {
      if (uses.foundByName) continue;
      const std::string& actual = target->name();
      bool ok = false;
      for (const auto& f : uses.fields) ok = ok || namedAfter(actual, f);
      for (const auto& c : target->components()) ok = ok || c->typeName() == actual;
      if (!ok)
        for (const auto& r : uses.refs) found.push_back(r + " -> \"" + actual + "\"");
    }
    std::sort(found.begin(), found.end());
    return found;
  }
};

}  // namespace

TEST(SceneCheck, EveryNamedSceneIsBuilt) {
  SceneHarness h;
  const auto& registry = h.engine().sceneRegistry();
  for (auto name : scenes::all) {
    EXPECT_TRUE(registered(registry, name)) << "no scene is named \"" << name << "\"";
  }
  for (const auto& name : registry.names()) {
    bool named = false;
    for (auto known : scenes::all) named = named || known == name;
    EXPECT_TRUE(named) << "scene \"" << name << "\" is missing from scene_names.h";
  }
}

TEST(SceneCheck, OnlyThePigQuizRestartAsksWithAnotherLetterCase) {
  SceneHarness h;
  const auto& registry = h.engine().sceneRegistry();
  std::string canonical;
  ASSERT_TRUE(registry.find(scenes::Start_CHRR_asked, &canonical));
  EXPECT_EQ(canonical, scenes::start_CHRR);
}

class EveryScene : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EveryScene, BuildsWithResolvedBindingsAndFilledFields) {
  const std::string_view name = GetParam();
  SceneHarness h;
  ASSERT_TRUE(h.load(std::string(name)));
  h.step(2);  // scripts that look their fields up at start have done so
  EXPECT_EQ(h.engine().buildProblems(), std::vector<std::string>{});
  EXPECT_EQ(checkFields<EmptyFields>(h.engine()), std::vector<std::string>{});
  EXPECT_EQ(checkFields<MisnamedTargets>(h.engine()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, ::testing::ValuesIn(scenes::all), [](const auto& info) {
  std::string n(info.param);
  for (char& c : n)
    if (c == '-') c = '_';
  return n;
});
