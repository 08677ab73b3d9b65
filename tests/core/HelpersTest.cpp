/*
 * Pins down the edge behaviour of shared helpers: shuffling, weighted picks, singleton lookup,
 * angles, list draws and range remapping. Helpers that draw at random get a generator seeded with
 * a constant inside the test, so a failure repeats, and the statistical checks count outcomes over
 * many draws. The singleton tests build worlds directly and sweep them after a destroy, because a
 * lookup depends on which world is current and which instances are alive. Table-driven tests run
 * one body over rows, so a new case there is usually a new row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Extension.h"
#include "core/FloatExtensions.h"
#include "core/GenericSingleton.h"
#include "core/ManagersExtension.h"
#include "platform/engine/World.h"
#include "tests/support/SceneTest.h"

namespace {

// ---- Shuffle

TEST(Shuffle, KeepsTheListItsElementsAndTheirMultiplicity) {
  engine::Random random(7);
  std::vector<int> empty;
  Managers::Extension::Shuffle(random, empty);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one{4};
  Managers::Extension::Shuffle(random, one);
  EXPECT_EQ(one, std::vector<int>{4});
  std::vector<int> repeated{1, 1, 2, 3, 3, 3};
  // Kept to show that the shuffle works in place: the elements move, the buffer stays.
  const int* storage = repeated.data();
  Managers::Extension::Shuffle(random, repeated);
  // Sorting a copy takes order out of the comparison, so the test demands no particular shuffle,
  // yet a lost or doubled element still shows.
  std::vector<int> sorted = repeated;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 1, 2, 3, 3, 3}));
  EXPECT_EQ(repeated.data(), storage) << "callers holding the list see the new order";
}

TEST(Shuffle, EveryOrderOfThreeIsEquallyLikely) {
  const std::uint64_t seed = 20261226;
  SCOPED_TRACE(testing::Message() << "seed=" << seed);
  engine::Random random(seed);
  constexpr int kRuns = 60000;
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> list{0, 1, 2};
    Managers::Extension::Shuffle(random, list);
    ++seen[list];
  }
  // An order that never came up has no entry in the map and would add nothing to the sum below, so
  // the six orders of three elements must be present first.
  ASSERT_EQ(seen.size(), 6u);
  // 60000 runs over 6 orders give 10000 each. An order seen 10100 times adds 100 * 100 / 10000 = 1
  // to the sum.
  const double expected = kRuns / 6.0;
  double chiSquare = 0;
  for (const auto& [order, count] : seen) chiSquare += (count - expected) * (count - expected) / expected;
  // 5 degrees of freedom: a uniform shuffle exceeds 20.5 once in a thousand seeds.
  EXPECT_LT(chiSquare, 20.5);
}

// Differs from the language's own conversion for negative numbers: -3 gives false here, while
// static_cast<bool>(-3) is true.
TEST(PreferenceConversions, AboveZeroIsTrue) {
  EXPECT_FALSE(Managers::Extension::ToBool(0));
  EXPECT_FALSE(Managers::Extension::ToBool(-3));
  EXPECT_TRUE(Managers::Extension::ToBool(2));
  EXPECT_EQ(Managers::Extension::ToInt(true), 1);
  EXPECT_EQ(Managers::Extension::ToInt(false), 0);
}

// ---- GenericSingleton

class PointerThing : public GenericSingleton<PointerThing> {};

TEST(GenericSingletonTest, FindsTheFirstCreatedAndLeavesDuplicatesAlive) {
  engine::World world;
  EXPECT_EQ(PointerThing::Instance(), nullptr);
  auto& first = world.CreateObject("First").AddComponent<PointerThing>();
  auto& second = world.CreateObject("Second").AddComponent<PointerThing>();
  EXPECT_EQ(PointerThing::Instance(), &first);
  world.Destroy(first.GetObject());
  world.SweepDestroyed();
  EXPECT_EQ(PointerThing::Instance(), &second) << "a destroyed instance is replaced by a search";
  EXPECT_FALSE(second.GetObject().IsPendingDestroy());
}

TEST(GenericSingletonTest, SearchesForAnObjectThatWasNeverRegistered) {
  engine::World world;
  auto& hidden = world.CreateObject("Hidden");
  hidden.SetActive(false);
  auto& thing = hidden.AddComponent<PointerThing>();  // inactive: its creation hook has not run
  // The search passes over a component on an inactive object, so the lookup stays null although
  // the component exists.
  EXPECT_EQ(PointerThing::Instance(), nullptr);
  hidden.SetActive(true);
  // Destroys the component alone; its object lives on. The lookup must notice the dead pointer
  // and, with nothing left to find, give null.
  world.Destroy(thing);  // leaves the registered pointer dead
  world.SweepDestroyed();
  EXPECT_EQ(PointerThing::Instance(), nullptr);
  auto& later = world.CreateObject("Later").AddComponent<PointerThing>();
  EXPECT_EQ(PointerThing::Instance(), &later);
}

TEST(GenericSingletonTest, SearchesTheRunningWorld) {
  engine::World older;
  // Built last, so this is the current world. The older one stays alive and empty: a search there
  // would give null instead of second.
  engine::World newer;
  auto& registered = newer.CreateObject("First").AddComponent<PointerThing>();
  auto& second = newer.CreateObject("Second").AddComponent<PointerThing>();
  newer.Destroy(registered);
  newer.SweepDestroyed();
  EXPECT_EQ(PointerThing::Instance(), &second) << "the search looks in the world made last, not the first";
}

TEST(WorldCurrent, IsTheWorldMadeOrSteppedLastAmongThoseAlive) {
  // Holds only if no world from an earlier test is still alive, since the current world is shared
  // by the whole process.
  EXPECT_EQ(engine::World::Current(), nullptr);
  // Held by pointer so that it can be ended before the test does, which lets the last check see no
  // world at all.
  auto first = std::make_unique<engine::World>();
  {
    engine::World second;
    EXPECT_EQ(engine::World::Current(), &second);
    // Stepping a world makes it current again, even though the other was made later.
    first->Step(1.0 / 60);
    EXPECT_EQ(engine::World::Current(), first.get());
    second.Step(1.0 / 60);
    EXPECT_EQ(engine::World::Current(), &second);
  }
  EXPECT_EQ(engine::World::Current(), first.get()) << "the one left alive runs again";
  first.reset();
  EXPECT_EQ(engine::World::Current(), nullptr);
}

// ---- weighted pick

struct PickCase {
  const char* name;
  // The weight at index i belongs to the option whose enum value is i.
  std::vector<float> weights;
  // The exact set expected: each option listed here must also come up at least once.
  std::vector<Option> allowed;
};

class WeightedPick : public testing::TestWithParam<PickCase> {};

TEST_P(WeightedPick, PicksOnlyWhatTheWeightsAllow) {
  engine::Random random(11);
  std::vector<OptionData> options;
  for (std::size_t i = 0; i < GetParam().weights.size(); ++i)
    options.emplace_back(static_cast<Option>(i), GetParam().weights[i]);
  std::map<Option, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[Extension::GetValue(random, options)];
  for (const auto& [option, count] : seen)
    EXPECT_NE(std::find(GetParam().allowed.begin(), GetParam().allowed.end(), option), GetParam().allowed.end())
        << "picked option " << static_cast<int>(option);
  // The loop above shows that nothing outside the allowed set was picked; equal sizes then show
  // that nothing allowed was missed.
  EXPECT_EQ(seen.size(), GetParam().allowed.size());
}

// Without any positive weight the pick falls back instead of failing: to the first entry for 0, 0,
// 0, and to A for an empty list.
INSTANTIATE_TEST_SUITE_P(Table, WeightedPick,
                         testing::Values(PickCase{"OnlyTheWeightedOne", {0, 0, 1}, {Option::C}},
                                         PickCase{"AllZeroGivesTheFirst", {0, 0, 0}, {Option::A}},
                                         PickCase{"EmptyGivesA", {}, {Option::A}},
                                         PickCase{"ZeroBetweenWeighted", {1, 0, 1}, {Option::A, Option::C}}),
                         [](const testing::TestParamInfo<PickCase>& param) { return std::string(param.param.name); });

TEST(WeightedPickMap, FollowsTheMapOrderAndRefusesAnEmptyMap) {
  engine::Random random(3);
  const std::vector<std::pair<std::string, float>> weights{{"never", 0.0f}, {"rare", 1.0f}, {"common", 9.0f}};
  std::map<std::string, int> seen;
  for (int i = 0; i < 5000; ++i) ++seen[Extension::GetValue(random, weights)];
  EXPECT_EQ(seen.count("never"), 0u);
  // The weights sum to 0 + 1 + 9 = 10, so "common" should take 0.9 of the draws. Over 5000 draws
  // the standard deviation is about 0.004, which leaves the tolerance of 0.03 roomy.
  EXPECT_NEAR(seen["common"] / 5000.0, 0.9, 0.03);
  const std::map<std::string, float> empty;
  // An empty map has no key to fall back on, so it throws, unlike the empty option list.
  EXPECT_THROW((void)Extension::GetValue(random, empty), std::runtime_error);
}

// ---- angles

struct AngleCase {
  // Measured clockwise from straight up, so x is the sine and y the cosine: 0 is (0, 1) and 270 is
  // (-1, 0).
  float degree;
  float expectedX;
  float expectedY;
  // The angle read back from the point, which is the input or one full turn more: 0 returns as 360
  // and 45 as 405, while 100, 180 and 270 return unchanged.
  float roundTrip;
};

class Angles : public testing::TestWithParam<AngleCase> {};

TEST_P(Angles, PointAndDegreeAreInverses) {
  const auto point = Extension::GetPoint(GetParam().degree);
  EXPECT_NEAR(point.x, GetParam().expectedX, 1e-5f);
  EXPECT_NEAR(point.y, GetParam().expectedY, 1e-5f);
  EXPECT_NEAR(Extension::GetDegree(point), GetParam().roundTrip, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Clockwise, Angles,
                         testing::Values(AngleCase{0, 0, 1, 360}, AngleCase{100, 0.9848078f, -0.1736482f, 100},
                                         AngleCase{180, 0, -1, 180}, AngleCase{270, -1, 0, 270},
                                         AngleCase{45, 0.7071068f, 0.7071068f, 405}));

TEST(AnglesEdge, SlightlyLongVectorIsNotNaN) {
  // Rounding can push a unit vector's part just past 1, where an inverse sine or cosine has no
  // value and yields NaN.
  EXPECT_FALSE(std::isnan(Extension::GetDegree({1.0000001f, 0})));
  EXPECT_NEAR(Extension::ToDegree(Extension::ToRadian(123)), 123, 1e-3f);
  EXPECT_FLOAT_EQ(Extension::ToPercent(80, 25), 20);
}

// ---- list picks

TEST(ListPicks, DrawFromTheListAndRefuseEmptyOnes) {
  engine::Random random(5);
  std::vector<int> values{10, 20, 30};
  const int popped = Extension::Pop(random, values);
  EXPECT_EQ(values.size(), 2u);
  // The three values differ, so a count of 0 proves that the popped one was really removed and not
  // just copied out.
  EXPECT_EQ(std::count(values.begin(), values.end(), popped), 0);
  const int picked = Extension::GetRandom(random, values);
  EXPECT_NE(std::find(values.begin(), values.end(), picked), values.end());
  std::vector<int> none;
  EXPECT_THROW((void)Extension::GetRandom(random, none), std::out_of_range);
  EXPECT_THROW((void)Extension::Pop(random, none), std::out_of_range);
  // A null pointer counts as empty. The cast gives the template a pointer type to work from.
  EXPECT_TRUE(Extension::IsEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_TRUE(Extension::IsEmpty(&none));
  EXPECT_TRUE(Extension::IsEmpty(std::map<int, int>{}));
}

TEST(ExceptRange, SkipsExcludedValuesAndRefusesAnImpossibleDraw) {
  engine::Random random(9);
  // The upper bound is exclusive: 0 to 3 offers 0, 1 and 2, and leaving out 0 and 2 makes 1 the
  // sole answer.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Extension::ExceptRange(random, 0, 0, 3, {0, 2}), 1);
  EXPECT_THROW((void)Extension::ExceptRange(random, 0, 0, 3, {0, 1, 2}), std::invalid_argument);
  // A range from 4 to 4 holds no value even with nothing excluded, so it is refused as well.
  EXPECT_THROW((void)Extension::ExceptRange(random, 0, 4, 4, {}), std::invalid_argument);
}

TEST(MinusChance, CertainChanceKeepsTheSign) {
  engine::Random random(13);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Extension::MinusChance(random, 2.0f, 1.0f), 2.0f);
  int flipped = 0;
  // The last argument is the chance to keep the sign, not to flip it: 0.25 leaves about 750
  // negatives in 1000 draws.
  for (int i = 0; i < 1000; ++i) flipped += Extension::MinusChance(random, 2.0f, 0.25f) < 0 ? 1 : 0;
  EXPECT_NEAR(flipped / 1000.0, 0.75, 0.05);
}

TEST(With, ReplacesOnlyTheGivenParts) {
  // Empty braces leave a part as it was. The alpha of 0.0f is a given value and must replace 0.4,
  // so zero may not be read as "not given".
  const auto colour = Extension::With(engine::Color{0.1f, 0.2f, 0.3f, 0.4f}, {}, 0.9f, {}, 0.0f);
  EXPECT_EQ(colour, (engine::Color{0.1f, 0.9f, 0.3f, 0.0f}));
  EXPECT_EQ(Extension::With(engine::Vec3{1, 2, 3}, {}, {}, 7.0f), (engine::Vec3{1, 2, 7}));
  EXPECT_EQ(Extension::With(engine::Vec2{1, 2}, 5.0f), (engine::Vec2{5, 2}));
}

TEST(Children, ListsDirectChildrenInOrder) {
  engine::World world;
  auto& row = world.CreateObject("Row").GetTransform();
  auto& a = world.CreateObject("A", &row).GetTransform();
  auto& b = world.CreateObject("B", &row).GetTransform();
  // Sits one level too deep, so it must be missing from the row's list.
  world.CreateObject("Grandchild", &a);
  EXPECT_EQ(Extension::GetChildren(row), (std::vector<engine::Transform*>{&a, &b}));
}

TEST(ClipLength, TakesTheLastMatchingClip) {
  engine::World world;
  auto& animator = world.CreateObject("Member").AddComponent<engine::Animator>();
  EXPECT_FLOAT_EQ(Extension::GetAnimationClipLength(animator, "Kiss"), 0);
  auto controller = std::make_shared<engine::AnimatorController>();
  // "Kiss" also matches "KissLong", so a match needs only part of the clip's name, and the later
  // one wins: 2.5, not 1.5.
  controller->clips = {{"Kiss", 1.5, false, {}, {}}, {"Idle", 2.0, true, {}, {}}, {"KissLong", 2.5, false, {}, {}}};
  animator.SetController(controller);
  EXPECT_FLOAT_EQ(Extension::GetAnimationClipLength(animator, "Kiss"), 2.5f);
  EXPECT_FLOAT_EQ(Extension::GetAnimationClipLength(animator, "Idle"), 2.0f);
  EXPECT_FLOAT_EQ(Extension::GetAnimationClipLength(animator, "Dance"), 0);
}

// ---- remapping

struct RemapCase {
  float value;
  float remap;
  float clamped;
  float unit;
};

class Remap : public testing::TestWithParam<RemapCase> {};

TEST_P(Remap, MapsFromZeroTenToHundredTwoHundred) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(Utils::FloatExtensions::Remap(c.value, 0, 10, 100, 200), c.remap);
  EXPECT_FLOAT_EQ(Utils::FloatExtensions::RemapClamped(c.value, 0, 10, 100, 200), c.clamped);
  EXPECT_FLOAT_EQ(Utils::FloatExtensions::Remap01(c.value, 0, 10), c.unit);
  // Each in-place helper overwrites its argument, so the input is restored before the next one
  // runs.
  float inPlace = c.value;
  Utils::FloatExtensions::RemappedClamped(inPlace, 0, 10, 100, 200);
  EXPECT_FLOAT_EQ(inPlace, c.clamped);
  inPlace = c.value;
  Utils::FloatExtensions::Remapped(inPlace, 0, 10, 100, 200);
  EXPECT_FLOAT_EQ(inPlace, c.remap);
  inPlace = c.value;
  Utils::FloatExtensions::Remapped01(inPlace, 0, 10);
  EXPECT_FLOAT_EQ(inPlace, c.unit);
}

// 20 lies at 20 / 10 = 2 of the source range, giving 100 + 2 * 100 = 300, clamped to 200. The unit
// form is not clamped and stays at 2.
INSTANTIATE_TEST_SUITE_P(Values, Remap,
                         testing::Values(RemapCase{5, 150, 150, 0.5f}, RemapCase{-5, 50, 100, -0.5f},
                                         RemapCase{20, 300, 200, 2.0f}));

// The target runs from 1 down to 0, so 20 maps to 1 - 2 = -1 and -20 to 1 + 2 = 3. The clamp has
// to order the two ends first to bring these to 0 and 1.
TEST(RemapReversed, ClampsToAReversedTargetRange) {
  EXPECT_FLOAT_EQ(Utils::FloatExtensions::RemapClamped(20, 0, 10, 1, 0), 0);
  EXPECT_FLOAT_EQ(Utils::FloatExtensions::RemapClamped(-20, 0, 10, 1, 0), 1);
}

}  // namespace
