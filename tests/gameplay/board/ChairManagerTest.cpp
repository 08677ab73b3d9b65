// The stadium builder against its own examples: rows, positions, numbering, links, rings, the
// menu stadium and the end-of-round blow-out.
#include "gameplay/board/ChairManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairPool.h"
#include "gameplay/board/StadiumSize.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/members/MemberController.h"
#include "screens/CameraMover.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Chair;
using Managers::ChairManager;

class ChairManagerTest : public testing_support::BoardTest {
 protected:
  // Bound while the fixture is constructed, after its BoardTest base, so the manager must already
  // exist by then.
  ChairManager& chairs = *ChairManager::Instance();
  // Reads the seats in list order, unsorted, so the tests can check the order too. The caller must
  // keep begin + count within the list.
  std::vector<float> LocalX(const std::vector<Chair*>& list, std::size_t begin, std::size_t count) {
    std::vector<float> xs;
    for (std::size_t i = begin; i < begin + count; ++i) xs.push_back(list[i]->GetTransform().LocalPosition().x);
    return xs;
  }
};

// One level to build and what must come of it. Seats are made in whole rows: 7 members on 5
// columns need 2 rows, so 10 chairs are playable.
struct BuildCase {
  int columns;
  int members;
  int builtRows;
  int playable;
  // Not a position: x becomes the rig's limit in Y and y its limit in Z, each with an offset.
  engine::Vec2 clamp;
};

class LevelBuild : public ChairManagerTest, public testing::WithParamInterface<BuildCase> {};

TEST_P(LevelBuild, BuildsWholeRowsPadsToTwelveAndSetsTheClamp) {
  const BuildCase& c = GetParam();
  chairs.CreateChairs(c.columns, c.members);
  EXPECT_EQ(static_cast<int>(chairs.FullChairs.size()), c.playable);
  EXPECT_EQ(static_cast<int>(chairs.RowCount()), std::max(c.builtRows, Managers::Stadium::kPaddedRows));
  // Exactly what the content check counts when it sizes the pool of decorative chairs.
  EXPECT_EQ(static_cast<long long>(chairs.EmptyChairs().size()),
            Managers::Stadium::LevelDecorativeChairs(c.builtRows, c.columns, chairs.maxChairOnRow));
  // The clamp reaches the camera rig as its drag limits.
  const auto* rig = world.FindFirst<Managers::Camera::CameraMover>();
  // A clamp of {4, 8} gives limits of 5 and 3; {0, 0} gives 1 and -5.
  EXPECT_FLOAT_EQ(rig->maxValueY, c.clamp.x + 1);
  EXPECT_FLOAT_EQ(rig->maxValueZ, c.clamp.y - 5);
  // A chair's number is its index in FullChairs, which the link and ring tests below rely on to
  // find chairs.
  for (std::size_t i = 0; i < chairs.FullChairs.size(); ++i)
    EXPECT_EQ(chairs.FullChairs[i]->chairID, static_cast<int>(i));
}

INSTANTIATE_TEST_SUITE_P(Examples, LevelBuild,
                         testing::Values(BuildCase{5, 30, 6, 30, {0, 0}}, BuildCase{5, 45, 9, 45, {4, 8}},
                                         BuildCase{5, 60, 12, 60, {4, 8}}, BuildCase{5, 7, 2, 10, {0, 0}},
                                         BuildCase{4, 12, 3, 12, {0, 0}}));

TEST_F(ChairManagerTest, SeatsAlternateOutwardsFromTheMiddle) {
  chairs.CreateChairs(5, 5);
  // Sorted left to right, the playable seats; the decorative ones keep the build order.
  EXPECT_EQ(LocalX(chairs.FullChairs, 0, 5), (std::vector<float>{-2, -1, 0, 1, 2}));
  // The 5 playable seats and these 8 make a row of 13, from -6 to 6.
  EXPECT_EQ(LocalX(chairs.EmptyChairs(), 0, 8), (std::vector<float>{3, -3, 4, -4, 5, -5, 6, -6}));
  // An added top row for five columns: 13 seats.
  EXPECT_EQ(LocalX(chairs.EmptyChairs(), 8, 13), (std::vector<float>{0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6}));
  chairs.DeleteChairs();
  chairs.CreateChairs(4, 4);
  EXPECT_EQ(LocalX(chairs.FullChairs, 0, 4), (std::vector<float>{-1.5f, -0.5f, 0.5f, 1.5f}));
  // With an even number of columns no seat stands at 0. The row still has 13 seats, 4 playable and
  // 9 decorative, so it reaches -6.5 on the left but only 5.5 on the right.
  EXPECT_EQ(LocalX(chairs.EmptyChairs(), 0, 9),
            (std::vector<float>{-2.5f, 2.5f, -3.5f, 3.5f, -4.5f, 4.5f, -5.5f, 5.5f, -6.5f}));
}

TEST_F(ChairManagerTest, RowsRiseBehindEachOther) {
  chairs.CreateChairs(5, 10);
  // Chair 7 of five columns is the middle seat of the second row: one row up is 0.5 higher and 1
  // further back.
  EXPECT_EQ(chairs.FullChairs[7]->GetTransform().Position(), (engine::Vec3{0, 0.5f, 1}));
  // The angle is taken from the vertical, depth over rise: about 63.4 degrees, not the 26.6 of
  // rise over depth.
  EXPECT_NEAR(chairs.GetAngleOfStadium(), std::atan2(1.0f, 0.5f) * engine::kRadToDeg, 1e-3f);
}

TEST_F(ChairManagerTest, LinksFollowTheChairNumbers) {
  chairs.CreateChairs(5, 30);
  // A missing link reads as -1, so a wrong link fails with a number instead of a null dereference.
  const auto id = [](const Chair* chair) { return chair ? chair->chairID : -1; };
  // Chair 7 is in row 1, column 2, with neighbours on all sides. A row up or down is 5 in the
  // number, and a diagonal is one more or less than that.
  const Chair& seven = *chairs.FullChairs[7];
  EXPECT_EQ(id(seven.leftChair), 6);
  EXPECT_EQ(id(seven.rightChair), 8);
  EXPECT_EQ(id(seven.lowerChair), 2);
  EXPECT_EQ(id(seven.upperChair), 12);
  EXPECT_EQ(id(seven.lowerLeftChair), 1);
  EXPECT_EQ(id(seven.lowerRightChair), 3);
  EXPECT_EQ(id(seven.upperLeftChair), 11);
  EXPECT_EQ(id(seven.upperRightChair), 13);
  const Chair& zero = *chairs.FullChairs[0];
  EXPECT_EQ(zero.leftChair, nullptr);
  EXPECT_EQ(zero.lowerChair, nullptr);
  EXPECT_EQ(zero.lowerLeftChair, nullptr);
  // The last playable row. The decorative rows that pad the stadium above it are not linked.
  for (int k = 25; k < 30; ++k) EXPECT_EQ(chairs.FullChairs[static_cast<std::size_t>(k)]->upperChair, nullptr) << k;
  // Chair 5 comes next in number but starts the row above, so links must stop at the row's end.
  EXPECT_EQ(chairs.FullChairs[4]->rightChair, nullptr);
}

TEST_F(ChairManagerTest, RingsHoldEachChairOnceAtItsDistance) {
  chairs.CreateChairs(7, 49);
  // Chair 24 is the centre of a 7 by 7 block, so three rings fit whole: 8 + 16 + 24 and the chair
  // itself make 49.
  const auto rings = chairs.GetNeighboursWithLayers(*chairs.FullChairs[24], 3);
  ASSERT_EQ(rings.size(), 3u);
  EXPECT_EQ(rings[0].size(), 8u);
  EXPECT_EQ(rings[1].size(), 16u);
  EXPECT_EQ(rings[2].size(), 24u);
  // Starts with the centre, so a ring that held it would fail as a repeat.
  std::set<const Chair*> seen{chairs.FullChairs[24]};
  for (const auto& ring : rings)
    for (const Chair* chair : ring) EXPECT_TRUE(seen.insert(chair).second) << "chair " << chair->chairID << " twice";
  EXPECT_TRUE(chairs.GetNeighboursWithLayers(*chairs.FullChairs[24], 0).empty());
  // At the edge, ring 1 keeps its empty links.
  const auto corner = chairs.GetNeighboursWithLayers(*chairs.FullChairs[0], 1);
  // The corner has only its right, upper and upper right neighbours; the other 5 of the 8 entries
  // are null, so whoever walks a ring must check for null.
  EXPECT_EQ(corner[0].size(), 8u);
  EXPECT_EQ(std::count(corner[0].begin(), corner[0].end(), nullptr), 5);
}

TEST_F(ChairManagerTest, MenuStadiumIsWholeRowsOfItsWidth) {
  // No members with some columns means the menu stadium, all decorative; no columns with members
  // is an error, tested below.
  chairs.CreateChairs(5, 0);
  EXPECT_EQ(chairs.RowCount(), static_cast<std::size_t>(Managers::Stadium::kMenuRows));
  EXPECT_EQ(chairs.EmptyChairs().size(), static_cast<std::size_t>(Managers::Stadium::kMenuChairs))
      << "the content check asks the pool for this many";
  EXPECT_TRUE(chairs.FullChairs.empty());
}

TEST_F(ChairManagerTest, DeletingReturnsEverythingIncludingSeatedMembers) {
  const std::size_t members = PooledMembers();
  Build(testing_support::Board(3, {"fan_crimson", "fan_sky", "fan_crimson", "fan_sky"}));
  EXPECT_EQ(PooledMembers(), members - 4);
  auto& pool = *chairs.chairPool;
  // Counted while the stadium stands, pooled and placed chairs together, so a chair lost on the
  // way back would show.
  const std::size_t full = pool.fullChairs.size() + chairs.FullChairs.size();
  chairs.DeleteChairs();
  EXPECT_EQ(PooledMembers(), members) << "the member pool never shrinks";
  EXPECT_EQ(pool.fullChairs.size(), full);
  EXPECT_TRUE(chairs.FullChairs.empty());
}

TEST_F(ChairManagerTest, ZeroColumnsWithSeatsToFillBuildsNothing) {
  testing_support::LogCapture log{"nothing is built"};
  chairs.CreateChairs(0, 10);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing is built"));
  EXPECT_EQ(chairs.RowCount(), 0u);
}

TEST_F(ChairManagerTest, RunningOutOfChairsThrowsYetersizChair) {
  try {
    // 100 members on 5 columns need 20 rows of playable chairs, more than the pool holds.
    chairs.CreateChairs(5, 100);
    FAIL() << "the pool holds 60 playable chairs";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Yetersiz chair");
  }
}

TEST_F(ChairManagerTest, BlowOutBurstsOneMemberPer009SecondsAndSoundsEverySecond) {
  BuildSeated(testing_support::Board(3, {"fan_crimson", "fan_sky", "fan_lemon"}));
  auto* level = Managers::Level::LevelManager::Instance();
  level->KissCountOnLevel = 0;
  // Taken after the three members are seated, so all three must come back on top of it.
  const std::size_t pooled = PooledMembers();
  const int frames = RunToEnd(chairs.EndRoundAutoBlowOnChairs());
  EXPECT_EQ(level->KissCountOnLevel, 3);
  EXPECT_EQ(PooledMembers(), pooled + 3);
  // The whole blow-out lasts 18 frames, about 0.28 s, so the sound that repeats each second is
  // heard only once.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"CharactersBurstSound"}));
  // Three waits of 0.09 s, each of 6 frames of 1/64 s.
  EXPECT_EQ(frames, 18);
}

}  // namespace
