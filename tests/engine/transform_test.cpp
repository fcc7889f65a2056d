// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine_fixture.h"

using engine::Vec3;

namespace {
// Compares with a tolerance, since rotations in floating point seldom give exact whole numbers. A
// NaN in either vector fails too.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST_F(EngineFixture, WorldPositionFollowsParentTranslationRotationAndScale) {
  auto& e = make();
  auto& parent = e.createObject("parent");
  parent.transform().setLocalPosition({1, 2, 0});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  parent.transform().setLocalScale({2, 2, 1});
  auto& child = e.createObject("child", &parent);
  child.transform().setLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), a quarter
  // turn about z makes it (0, 2, 0), and adding (1, 2, 0) gives (1, 4, 0).
  expectNear(child.transform().position(), {1, 4, 0});

  child.transform().setPosition({0, 0, 0});
  // The same steps undone in reverse: (-1, -2, 0) from the parent, turned back to (-2, 1, 0),
  // halved to (-1, 0.5, 0).
  expectNear(child.transform().localPosition(), {-1, 0.5f, 0});
  expectNear(child.transform().position(), {0, 0, 0});
}

TEST_F(EngineFixture, TranslateMovesAlongTheObjectsOwnAxes) {
  auto& e = make();
  auto& o = e.createObject("o");
  o.transform().setLocalEulerAngles({0, 0, 90});
  o.transform().translate({1, 0, 0});
  expectNear(o.transform().position(), {0, 1, 0});

  // A half turn about x points the object's up axis down: moving "up" goes down.
  auto& pig = e.createObject("pig");
  pig.transform().setLocalEulerAngles({180, 0, 0});
  pig.transform().translate({0, 2, 0});
  expectNear(pig.transform().position(), {0, -2, 0});
  expectNear(pig.transform().up(), {0, -1, 0});
}

TEST_F(EngineFixture, ScaleOfZeroOnZDoesNotBreakPlacementUnderAParent) {
  auto& e = make();
  auto& parent = e.createObject("panel");
  parent.transform().setLocalScale({0.7f, 0.7f, 0});
  auto& child = e.createObject("label", &parent);
  // Going from world to local divides by the parent's scale; on z that would be 0 / 0, and the
  // expected local z is 0, not NaN.
  child.transform().setPosition({0.7f, 1.4f, 0});
  expectNear(child.transform().localPosition(), {1, 2, 0});
}

TEST_F(EngineFixture, ReparentingKeepsWorldPositionWhenAsked) {
  auto& e = make();
  auto& a = e.createObject("a");
  a.transform().setLocalPosition({5, 0, 0});
  auto& b = e.createObject("b");
  b.transform().setLocalPosition({1, 1, 0});
  // With true the local position is recomputed, 1 - 5 = -4 on x; with false, as for c below, it
  // stays and the object moves to 1 + 5 = 6.
  b.setParent(&a, true);
  expectNear(b.transform().position(), {1, 1, 0});
  expectNear(b.transform().localPosition(), {-4, 1, 0});
  auto& c = e.createObject("c");
  c.transform().setLocalPosition({1, 1, 0});
  c.setParent(&a, false);
  expectNear(c.transform().position(), {6, 1, 0});
}
