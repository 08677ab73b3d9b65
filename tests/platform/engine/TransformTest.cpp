/*
 * Checks how a transform's local values, its parent chain and its world values agree, and how
 * Euler angles become rotations. Each transform test builds its own world, so nothing carries over
 * from one to the next. FreshMatrix and FreshRotation work out world values from the local ones
 * alone and are the yardstick for KeptWorldValues, which reads, applies one Move from its table
 * and reads again. Places and angles written out by hand go through ExpectNear's tolerance
 * instead.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/World.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vec3;

// Rotations pass through sines and cosines, so a hand-written value such as 0 may come back as a
// tiny fraction; the tolerance absorbs that. The checks are non-fatal, so one run reports every
// component that is off.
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
  // Seen from the parent at (1, 0, 0) the target is (0, 0, -4). Undoing the quarter turn gives (4,
  // 0, 0), and dividing by the parent's scale of 2 gives the local (2, 0, 0).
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

  // With true the world place is kept and new local values are worked out under b: the item was at
  // (0, 5, 0) + (1, 0, 0) and must stay at (1, 5, 0), unturned although b is turned.
  item.SetParent(&b, true);
  ExpectNear(item.Position(), {1, 5, 0});
  ExpectNear(item.EulerAngles(), {0, 0, 0});

  item.SetParent(&a, false);
  // With false the local values are carried over unchanged, so the item still has those worked out
  // under b, about (-2.83, 9.90, 0) and a turn of -45. They are reset here so that the next move
  // starts from known numbers.
  item.SetLocalPosition({1, 0, 0});
  item.SetLocalRotation(engine::QuatIdentity());
  item.SetParent(&b, false);
  ExpectNear(item.LocalPosition(), {1, 0, 0});
  ExpectNear(item.EulerAngles(), {0, 0, 45});
}

// The world values a transform keeps follow every change that moves it: of its own local values,
// of an ancestor's, a world place set, a new parent or none. Each read is compared, bit for bit,
// with the values worked out afresh from the local values up the chain.
glm::mat4 FreshMatrix(const engine::Transform& t) {
  // A point is scaled first, then turned, then moved. The comparison below is exact, and
  // regrouping float products can change their last digits, so the order of the factors matters as
  // much as their values.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                          glm::scale(glm::mat4(1.0f), t.LocalScale());
  return t.Parent() ? FreshMatrix(*t.Parent()) * local : local;
}

// Normalizes after each product on the way down from the root, while a root's local rotation is
// returned untouched. Rotations are combined apart from the matrices because a matrix also carries
// scale.
engine::Quat FreshRotation(const engine::Transform& t) {
  return t.Parent() ? glm::normalize(FreshRotation(*t.Parent()) * t.LocalRotation()) : t.LocalRotation();
}

// One row of the table: a change made to a chain of root, middle and leaf, with an unrelated
// object beside it. The test applies each change twice, so it must also be valid on the state it
// left behind.
struct Move {
  const char* name;
  void (*apply)(engine::Transform& root, engine::Transform& middle, engine::Transform& leaf, engine::Transform& other);
};

class KeptWorldValues : public testing::TestWithParam<Move> {};

TEST_P(KeptWorldValues, FollowEveryChangeUpTheChain) {
  engine::World world;
  auto& root = world.CreateObject("Root").GetTransform();
  auto& middle = world.CreateObject("Middle", &root).GetTransform();
  auto& leaf = world.CreateObject("Leaf", &middle).GetTransform();
  auto& other = world.CreateObject("Other").GetTransform();
  root.SetLocalPosition({1, 2, 3});
  root.SetLocalEulerAngles({0, 30, 0});
  middle.SetLocalPosition({0, 1, 0});
  // An uneven scale makes the order of scaling and turning visible: with equal factors on every
  // axis a swapped order would give the same matrix.
  middle.SetLocalScale({2, 1, 2});
  leaf.SetLocalPosition({0.5f, 0, -1});
  other.SetLocalEulerAngles({10, 0, 80});
  const auto check = [&] {
    for (const engine::Transform* t : {&root, &middle, &leaf}) {
      SCOPED_TRACE(t->Object().Name());
      EXPECT_EQ(t->LocalToWorld(), FreshMatrix(*t));
      EXPECT_EQ(t->Rotation(), FreshRotation(*t));
      // The place is compared as the parent's matrix applied to the local position, not as the
      // last column of the transform's own matrix, since the two ways of computing it may round
      // differently.
      EXPECT_EQ(t->Position(),
                t->Parent() ? Vec3(FreshMatrix(*t->Parent()) * glm::vec4(t->LocalPosition(), 1)) : t->LocalPosition());
      EXPECT_EQ(t->TransformPoint({1, 1, 1}), Vec3(FreshMatrix(*t) * glm::vec4(1, 1, 1, 1)));
    }
  };
  check();  // read once, so what follows reads values kept from before the change
  GetParam().apply(root, middle, leaf, other);
  check();
  // The check above has read the values again, so a second change must make them stale once more.
  // For the two changes of parent this is also the way back: the leaf returns to middle, and
  // middle returns to root.
  GetParam().apply(root, middle, leaf, other);
  check();
}

// The last argument names each test after its row, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWorldValues,
    testing::Values(
        Move{"RootMoves",
             [](auto& root, auto&, auto&, auto&) {
               root.SetLocalPosition(root.LocalPosition() + Vec3{1, 0, 0});
             }},
        Move{"RootTurns",
             [](auto& root, auto&, auto&, auto&) {
               root.SetLocalEulerAngles({0, 45, 10});
             }},
        Move{"RootGrows", [](auto& root, auto&, auto&, auto&) { root.SetLocalScale(root.LocalScale() * 1.5f); }},
        Move{"MiddleTurns",
             [](auto&, auto& middle, auto&, auto&) {
               // The squares of these components add up to 0.91, so this is not a unit quaternion
               // as given. The expected values are built from what LocalRotation() returns
               // afterwards, not from these numbers.
               middle.SetLocalRotation({0.9f, 0.1f, 0.3f, 0});
             }},
        Move{"MiddlePlacedInTheWorld",
             [](auto&, auto& middle, auto&, auto&) {
               middle.SetPosition({4, 4, 4});
             }},
        Move{"MiddleTurnedInTheWorld",
             [](auto&, auto& middle, auto&, auto&) {
               middle.SetEulerAngles(middle.EulerAngles() + Vec3{0, 20, 0});
             }},
        Move{"LeafMoves", [](auto&, auto&, auto& leaf, auto&) { leaf.SetLocalPosition(leaf.LocalPosition() * 2.0f); }},
        Move{"LeafChangesParentInPlace",
             [](auto&, auto& middle, auto& leaf, auto& other) {
               leaf.SetParent(leaf.Parent() == &middle ? &other : &middle, true);
             }},
        Move{"MiddleLeavesItsParent", [](auto& root, auto& middle, auto&,
                                         auto&) { middle.SetParent(middle.Parent() ? nullptr : &root, false); }}),
    [](const testing::TestParamInfo<Move>& move) { return move.param.name; });

TEST(Transform, RefusesToParentUnderItsOwnDescendant) {
  engine::World world;
  auto& a = world.CreateObject("A").GetTransform();
  auto& b = world.CreateObject("B", &a).GetTransform();
  testing_support::LogCapture log{"descendant"};
  // b already hangs under a, so accepting this would close a ring, and a walk up Parent() such as
  // FreshMatrix's would never reach a root. The refusal is logged as an error and leaves both
  // links as they were.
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
  // The row goes from First, Second, Third to Third, First, Second, and after the next move to
  // Third, Second, First. The siblings in between shift to keep the indices without gaps.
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

// A rotation has more than one Euler triple, so the inputs keep to the form that is read back:
// angles from 0 up to 360, with x less than 90 away from level. That is why 350 stands here and
// not -10.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}}, EulerCase{{0, 270, 0}},
                                         EulerCase{{10, 20, 30}}, EulerCase{{45, 180, 90}}, EulerCase{{350, 5, 359}}));

TEST(Euler, AppliesZThenXThenY) {
  // Pitch down 90 then yaw 90: forward ends up pointing down, not right.
  const auto rotation = engine::QuatFromEuler({90, 90, 0});
  ExpectNear(engine::Rotate(rotation, {0, 0, 1}), {0, -1, 0});
  // Right (+x) lies on the pitch axis, so the pitch leaves it alone and only the yaw turns it, to
  // -z.
  ExpectNear(engine::Rotate(rotation, {1, 0, 0}), {0, 0, -1});
}

}  // namespace
