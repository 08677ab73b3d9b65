// Level creation: arranged and random seating, frozen and honey marks, useless seats.
#include "gameplay/level/LevelCreator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/members/CoupleId.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "tests/support/BoardWorld.h"

namespace {

using Managers::Level::RoundData;
using Managers::Level::RoundMemberDataList;
using Person::MemberStat;

// Builds boards from round data and checks who sits where. An arranged round maps cell k to chair
// k along with its frozen and honey marks, while a random round draws members from weighted
// groups. Build creates the board, and the tests then read the chairs, the members and the
// RoundController's member list.
class LevelCreation : public testing_support::BoardTest {
 protected:
  std::size_t Seated() const { return Managers::Level::RoundController::Instance()->MemberControllers.size(); }
  static RoundData Random(glm::ivec2 dimensions, bool special, std::vector<RoundMemberDataList> groups) {
    RoundData round;
    round.randomizeStartingPositions = true;
    round.specialDimensions = special;
    round.dimensions = dimensions;
    round.StoredMemberGroupData = std::move(groups);
    return round;
  }
  // The id is given both to the group and to its one member template, so a seated member's ID()
  // tells which group it was drawn from.
  static RoundMemberDataList Group(int id, int weight, const char* look) {
    return {id, weight, {{look, MemberStat::Default, id}}};
  }
};

TEST_F(LevelCreation, ArrangementSeatsEachEntryOnItsChairWithItsMarks) {
  const std::vector<std::string> cells{"fan_crimson", "heart_red", "", "fan_sky", "box", "fan_crimson"};
  // Chairs 0, 3 and 2 are listed as frozen, and 3 and 4 as honey. Chair 2 is an empty cell, so its
  // frozen mark has no member to land on.
  Build(testing_support::Board(3, cells, {0, 3, 2}, {3, 4}));
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    Person::MemberController* member = MemberAt(k);
    if (cells[static_cast<std::size_t>(k)].empty()) {
      EXPECT_EQ(member, nullptr);
      EXPECT_FALSE(ChairAt(k).UselessChair);
      continue;
    }
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetMember()->GetObject().Name(), cells[static_cast<std::size_t>(k)]);
    EXPECT_EQ(member->ChairBelonging(), &ChairAt(k));
  }
  EXPECT_EQ(MemberAt(0)->ID(), 0);
  EXPECT_EQ(MemberAt(3)->ID(), 2);
  EXPECT_EQ(MemberAt(1)->ID(), Person::kNoCoupleId) << "a template no group holds";
  EXPECT_EQ(MemberAt(0)->Stat(), MemberStat::Frozen);
  EXPECT_EQ(MemberAt(3)->Stat(), MemberStat::Frozen);
  // The two marks do not compete: frozen is kept in the member's stat and honey in the chair's
  // type.
  EXPECT_EQ(ChairAt(3).GetChairType(), Managers::ChairType::Honey) << "frozen and honey on one chair";
  EXPECT_EQ(ChairAt(4).GetChairType(), Managers::ChairType::Honey);
  EXPECT_EQ(ChairAt(0).GetChairType(), Managers::ChairType::Default);
  EXPECT_EQ(Seated(), 5u);
}

TEST_F(LevelCreation, EmptyCellsBecomeUselessOnlyWhenTheRoundSaysSo) {
  RoundData round = testing_support::Board(2, {"fan_crimson", "", "", "fan_crimson"});
  round.emptyCellsAreUselessChair = true;
  Build(round);
  EXPECT_TRUE(ChairAt(1).UselessChair);
  EXPECT_TRUE(ChairAt(2).UselessChair);
  // A useless chair also wears the shared empty-chair material, so it can be told apart on screen.
  EXPECT_EQ(ChairAt(1).renderer->SharedMaterial(), Managers::ChairManager::Instance()->emptyChairMaterial.get());
  EXPECT_FALSE(ChairAt(0).UselessChair);
}

struct RandomShape {
  glm::ivec2 dimensions;
  bool special;
  int seats;
  std::size_t rows;
};

class RandomSeating : public LevelCreation, public testing::WithParamInterface<RandomShape> {};

TEST_P(RandomSeating, FillsWholeRows) {
  const RandomShape& c = GetParam();
  Build(Random(c.dimensions, c.special, {Group(0, 100, "fan_crimson"), Group(2, 100, "fan_sky")}));
  EXPECT_EQ(Seated(), static_cast<std::size_t>(c.seats));
  EXPECT_EQ(Managers::ChairManager::Instance()->FullChairs.size(), static_cast<std::size_t>(c.seats));
  EXPECT_EQ(Managers::ChairManager::Instance()->RowCount(), c.rows);
}

// The seat count is not simply the product of the dimensions: 7 by 1 seats 10, while 5 by 6 and
// the special 6 by 5 both seat 30. A zero dimension seats nobody and must still build.
INSTANTIATE_TEST_SUITE_P(Shapes, RandomSeating,
                         testing::Values(RandomShape{{5, 6}, false, 30, 12}, RandomShape{{7, 1}, false, 10, 12},
                                         RandomShape{{0, 6}, false, 0, 13}, RandomShape{{6, 5}, true, 30, 12}));

TEST_F(LevelCreation, RandomSeatingIgnoresTheWeights) {
  // A fixed seed makes the draws repeat, so the tolerance below cannot fail by chance from run to
  // run.
  world.SeedRandom(99);
  std::map<int, int> seen;
  for (int build = 0; build < 20; ++build) {
    Build(Random({5, 6}, false, {Group(0, 100, "fan_crimson"), Group(2, 10, "fan_sky"), Group(4, 1, "fan_lemon")}));
    for (const auto* member : Managers::Level::RoundController::Instance()->MemberControllers) ++seen[member->ID()];
  }
  // A group that was not drawn at all would be absent from the map and skipped by the loop. With
  // 20 builds of 30 seats, each group should get about 200 of 600, give or take 30; by weight, the
  // first would get about 540.
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [id, count] : seen) EXPECT_NEAR(count / 600.0, 1.0 / 3.0, 0.05) << "group " << id;
}

}  // namespace
