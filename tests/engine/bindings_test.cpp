// SPDX-License-Identifier: GPL-3.0-or-later
// Controls bound to operations of scripts: checked when the scene is built, safe when the target
// is gone, and carried into copies together with every declared reference field.

#include <gtest/gtest.h>

#include "engine/ui.h"
#include "engine_fixture.h"

using engine::GameObject;

// Records the calls that buttons and sliders make on a script, so the tests can compare them as
// text in order. The constructor exposes three operations by name and leaves `unnamed` out, which
// gives the tests a method that can be bound by pointer but not named. Controls are bound to it,
// then clicked or given a value. The checks cover the problems listed after binding, the log once
// the target is destroyed, and where bindings and references lead in a copy of a template.
struct Target : engine::Behaviour<Target> {
  std::vector<std::string> calls;
  Target() {
    expose("hit", &Target::hit);
    expose("take", &Target::take);
    expose("volume", &Target::volume);
  }
  void hit() { calls.push_back("hit"); }
  void take(int n) { calls.push_back("take " + std::to_string(n)); }
  // to_string gives six decimals, so four characters keep two of them: 0.25 becomes "0.250000" and
  // then "volume 0.25".
  void volume(float v) { calls.push_back("volume " + std::to_string(v).substr(0, 4)); }
  void unnamed() { calls.push_back("unnamed"); }
};

namespace {

engine::Button& buttonOn(engine::Engine& e, const std::string& name) {
  return e.createObject(name).addComponent<engine::Button>();
}

}  // namespace

TEST_F(EngineFixture, TypedAndNamedBindingsCallTheirOperationWithItsArgument) {
  auto& e = make();
  auto& t = e.createObject("target").addComponent<Target>();
  auto& b = buttonOn(e, "button");
  // The three forms of binding: a method pointer, a pointer with a fixed argument, and an exposed
  // name with its argument wrapped. One click runs them in the order they were bound.
  b.bind(t, &Target::hit);
  b.bind(t, &Target::take, 3);
  b.bind(t, "take", engine::MethodArg{7});
  b.click();
  EXPECT_EQ(t.calls, (std::vector<std::string>{"hit", "take 3", "take 7"}));
  // Bindings made by pointer are listed under their exposed names too.
  EXPECT_EQ(b.boundMethods(), (std::vector<std::string>{"hit", "take", "take"}));
  EXPECT_TRUE(e.buildProblems().empty());
}

TEST_F(EngineFixture, BindingsThatDoNotResolveAreReportedWhenBuilt) {
  auto& e = make();
  auto& t = e.createObject("target").addComponent<Target>();
  auto& b = buttonOn(e, "button");
  auto& slider = e.createObject("slider").addComponent<engine::Slider>();
  b.bind(t, "hti");                            // a typo
  b.bind(t, "take", engine::MethodArg{1.5f});  // a float for an int
  b.bind(t, &Target::unnamed);                 // not exposed: tools cannot name it
  slider.bind(t, "volum");
  slider.bind(t, "hit");  // takes no value
  EXPECT_EQ(e.buildProblems(),
            (std::vector<std::string>{
                "\"button\" is bound to \"hti\", which Target does not have",
                "\"button\" is bound to \"take\" of Target with the wrong kind of argument",
                "\"button\" is bound to an operation of Target that has no name",
                "\"slider\" is bound to \"volum\", which Target does not have",
                "\"slider\" is bound to \"hit\" of Target with the wrong kind of argument",
            }));
  // Of the five bindings, only the one made by pointer still runs. Having no name is reported as a
  // problem but doesn't stop the call.
  b.click();
  slider.setValue(0.5f);
  EXPECT_EQ(t.calls, std::vector<std::string>{"unnamed"});  // the unresolved ones were left out
}

TEST_F(EngineFixture, PressingAControlWhoseTargetWasRemovedLogsAndDoesNothing) {
  auto& e = make();
  auto& t = e.createObject("target").addComponent<Target>();
  auto& b = buttonOn(e, "button");
  auto& slider = e.createObject("slider").addComponent<engine::Slider>();
  b.bind(t, &Target::hit);
  slider.bind(t, &Target::volume);
  // `t` dangles once the object is freed, so nothing below may use it; the controls themselves
  // live on.
  e.destroy(t.gameObject());
  steps(2);  // the target's object is freed
  // Emptied so that the messages checked below can come only from the click and the new slider
  // value.
  engine::platformLog().clear();
  b.click();
  slider.setValue(0.2f);
  EXPECT_TRUE(engine::platformLog().contains("\"button\": the script of \"hit\" has been removed"));
  EXPECT_TRUE(engine::platformLog().contains("\"slider\": the script of \"volume\" has been removed"));
}

namespace {
// A template's script with references at several depths, and one outside the template.
struct Flower : engine::Behaviour<Flower> {
  engine::Ref<engine::Text3D> letter;
  engine::Ref<GameObject> petals, stem;
  engine::Ref<engine::Button> tap;
  std::vector<engine::Ref<GameObject>> leaves;
  engine::Ref<GameObject> field;  // outside the template: the copy keeps pointing at it
  engine::Ref<GameObject> unset;
  // A reference has to be named here to be followed into a copy; the vector is passed whole and
  // its elements are repointed one by one.
  void fields(engine::FieldVisitor& f) override {
    f("letter", letter)("petals", petals)("stem", stem)("tap", tap)("leaves", leaves)("field", field);
    f.optional("unset", unset);
  }
};
}  // namespace

TEST_F(EngineFixture, ACopyRepointsEveryDeclaredFieldAndBindingIntoItself) {
  auto& e = make();
  auto& field = e.createObject("field");
  auto& tmpl = e.createObject("flower");
  // Each object is the child of the one before, flower > petals > stem > leaf > letter, so the
  // references reach different depths.
  auto& petals = e.createObject("petals", &tmpl);
  auto& stem = e.createObject("stem", &petals);
  auto& leaf = e.createObject("leaf", &stem);
  auto& letter = e.createObject("letter", &leaf).addComponent<engine::Text3D>();
  auto& tap = petals.addComponent<engine::Button>();
  auto& target = stem.addComponent<Target>();
  tap.bind(target, &Target::hit);
  auto& f = tmpl.addComponent<Flower>();
  f.letter = &letter;
  f.petals = &petals;
  f.stem = &stem;
  f.tap = &tap;
  // Deliberately not in tree order: the copy must keep leaf first and stem second.
  f.leaves = {&leaf, &stem};
  f.field = &field;

  auto& copy = e.instantiate(tmpl);
  auto& cf = *copy.getComponent<Flower>();
  GameObject* cPetals = copy.child("petals");
  GameObject* cStem = copy.child("petals/stem");
  GameObject* cLeaf = copy.child("petals/stem/leaf");
  // Stops the test here if a path isn't found, since the lines below dereference all three
  // pointers.
  ASSERT_TRUE(cPetals && cStem && cLeaf);
  EXPECT_EQ(cf.letter.get(), cLeaf->child("letter")->getComponent<engine::Text3D>());
  EXPECT_EQ(cf.petals.get(), cPetals);
  EXPECT_EQ(cf.stem.get(), cStem);
  EXPECT_EQ(cf.tap.get(), cPetals->getComponent<engine::Button>());
  ASSERT_EQ(cf.leaves.size(), 2u);
  EXPECT_EQ(cf.leaves[0].get(), cLeaf);
  EXPECT_EQ(cf.leaves[1].get(), cStem);
  EXPECT_EQ(cf.field.get(), &field);
  EXPECT_FALSE(cf.unset.assigned());
  // The copy's button calls the copy's script, not the template's.
  cf.tap->click();
  EXPECT_EQ(cStem->getComponent<Target>()->calls, std::vector<std::string>{"hit"});
  EXPECT_TRUE(target.calls.empty());
}
