#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldValuesComposeThroughParents) {
  engine::World world;
  auto& parent = world.CreateObject("Parent").GetTransform();
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  auto& child = world.CreateObject("Child", &parent).GetTransform();
  child.SetLocalPosition({0, 0, 1});
  // A quarter turn about y takes forward (+z) to right (+x); the parent's scale doubles it.
  ExpectNear(child.Position(), {3, 0, 0});
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  child.SetPosition({1, 0, -4});
  ExpectNear(child.LocalPosition(), {2, 0, 0});
  ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
  engine::World world;
  auto& a = world.CreateObject("A").GetTransform();
  a.SetLocalPosition({0, 5, 0});
  auto& b = world.CreateObject("B").GetTransform();
  b.SetLocalPosition({10, 0, 0});
  b.SetLocalEulerAngles({0, 0, 45});
  auto& item = world.CreateObject("Item", &a).GetTransform();
  item.SetLocalPosition({1, 0, 0});

  item.SetParent(&b, true);
  ExpectNear(item.Position(), {1, 5, 0});
  ExpectNear(item.EulerAngles(), {0, 0, 0});

  item.SetParent(&a, false);
  item.SetLocalPosition({1, 0, 0});
  item.SetLocalRotation(engine::QuatIdentity());
  item.SetParent(&b, false);
  ExpectNear(item.LocalPosition(), {1, 0, 0});
  ExpectNear(item.EulerAngles(), {0, 0, 45});
}

TEST(Transform, RefusesToParentUnderItsOwnDescendant) {
  engine::World world;
  auto& a = world.CreateObject("A").GetTransform();
  auto& b = world.CreateObject("B", &a).GetTransform();
  testing_support::LogCapture log{"descendant"};
  a.SetParent(&b);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "descendant"));
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST(Transform, ChildOrderCanBeChanged) {
  engine::World world;
  auto& parent = world.CreateObject("Row").GetTransform();
  auto& first = world.CreateObject("First", &parent).GetTransform();
  auto& second = world.CreateObject("Second", &parent).GetTransform();
  auto& third = world.CreateObject("Third", &parent).GetTransform();
  third.SetAsFirstSibling();
  EXPECT_EQ(&parent.GetChild(0), &third);
  EXPECT_EQ(first.SiblingIndex(), 1u);
  first.SetAsLastSibling();
  EXPECT_EQ(&parent.GetChild(2), &first);
  EXPECT_EQ(second.SiblingIndex(), 1u);
  EXPECT_EQ(parent.Find("Second"), &second);
}

struct EulerCase {
  Vec3 degrees;
};

class EulerRoundTrip : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackTheAnglesItWasGiven) {
  const Vec3 input = GetParam().degrees;
  ExpectNear(engine::EulerDegrees(engine::QuatFromEuler(input)), input);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}}, EulerCase{{0, 270, 0}},
                                         EulerCase{{10, 20, 30}}, EulerCase{{45, 180, 90}}, EulerCase{{350, 5, 359}}));

TEST(Euler, AppliesZThenXThenY) {
  // Pitch down 90 then yaw 90: forward ends up pointing down, not right.
  const auto rotation = engine::QuatFromEuler({90, 90, 0});
  ExpectNear(engine::Rotate(rotation, {0, 0, 1}), {0, -1, 0});
  ExpectNear(engine::Rotate(rotation, {1, 0, 0}), {0, 0, -1});
}

}  // namespace
