// Builds every scene of the game headless and fails on what would otherwise show only when a
// player presses the wrong control: a binding that does not resolve, a reference field that the
// scene left empty, and a scene name that no scene answers to.

#include <gtest/gtest.h>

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
  std::vector<std::string> found;
  void visit(const char* name, engine::RefBase& ref, engine::FieldUse use) override {
    if (use == engine::FieldUse::Filled && !ref.assigned()) found.push_back(where + "." + name);
  }
};

std::vector<std::string> emptyFieldsOf(engine::Engine& e) {
  EmptyFields check;
  e.forEachObject([&](engine::GameObject& o) {
    for (auto& c : o.components()) {
      check.where = o.path() + " " + c->typeName();
      c->fields(check);
    }
  });
  return check.found;
}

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
  EXPECT_EQ(emptyFieldsOf(h.engine()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, ::testing::ValuesIn(scenes::all), [](const auto& info) {
  std::string n(info.param);
  for (char& c : n)
    if (c == '-') c = '_';
  return n;
});
