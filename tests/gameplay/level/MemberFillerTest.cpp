// The refill: members slide down their columns past useless seats and stop at blockers, goal
// objects and new members drop into the top empty seats, column by column.
#include "gameplay/level/MemberFiller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/members/CoupleId.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Random.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Level::MemberFiller;
using Managers::Level::RoundData;
using Managers::Level::RoundMemberDataList;
using Managers::Mission::MissionData;
using Managers::Mission::MissionType;
using Person::MemberStat;

// Board letters: a-d fans, F a frozen fan, O a box, '.' an empty seat, x a useless seat. The refill
// drops lemon fans (n); goal objects are eggs (g), red hearts (h) and coal (C).
const std::map<char, std::string> kTemplates{
    {'a', "fan_crimson"}, {'b', "fan_coral"}, {'c', "fan_sky"}, {'d', "fan_navy"},  {'F', "fan_mint"},
    {'O', "box"},         {'n', "fan_lemon"}, {'g', "egg"},     {'h', "heart_red"}, {'C', "coal"}};
constexpr int kLemonGroup = 4;

RoundMemberDataList Group(int id, int weight, std::vector<std::string> looks) {
  RoundMemberDataList group{id, weight, {}};
  for (std::string& look : looks) group.MyRoundMemberDataList.push_back({std::move(look), MemberStat::Default, id});
  return group;
}

class Refill : public testing_support::BoardTest {
 protected:
  MemberFiller& Filler() { return *MemberFiller::Instance(); }

  // Builds a board from its columns, each written from its lowest seat to its highest, and caches
  // the refill's model of it. New members come from one group of lemon fans unless `edit` says
  // otherwise.
  void Arrange(const std::vector<std::string>& columns, const std::function<void(RoundData&)>& edit = {}) {
    BuildSeated(Make(columns, edit));
    for (const int k : _useless) ChairAt(k).UselessChairActivator(true);
    Filler().CacheData();
  }
  RoundData Make(const std::vector<std::string>& columns, const std::function<void(RoundData&)>& edit = {}) {
    _columns = static_cast<int>(columns.size());
    _rows = static_cast<int>(columns.front().size());
    std::vector<std::string> cells;
    std::vector<int> frozen;
    _useless.clear();
    for (int r = 0; r < _rows; ++r) {
      for (int c = 0; c < _columns; ++c) {
        const char cell = columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        const auto found = kTemplates.find(cell);
        cells.push_back(found == kTemplates.end() ? "" : found->second);
        if (cell == 'F') frozen.push_back(r * _columns + c);
        if (cell == 'x') _useless.push_back(r * _columns + c);
      }
    }
    RoundData round = testing_support::Board(_columns, cells, frozen);
    round.StoredMemberGroupData = {Group(kLemonGroup, 100, {"fan_lemon"})};
    if (edit) edit(round);
    return round;
  }

  [[nodiscard]] char Letter(int chairID) {
    const Managers::Chair& chair = ChairAt(chairID);
    if (chair.UselessChair) return 'x';
    const Person::MemberController* member = chair.memberControllerOnTile;
    if (!member) return '.';
    for (const auto& [letter, name] : kTemplates)
      if (member->GetMember() && member->GetMember()->GetObject().Name() == name) return letter;
    return '?';
  }
  // A column as the board holds it now, lowest seat first.
  [[nodiscard]] std::string Column(int c) {
    std::string column;
    for (int r = 0; r < _rows; ++r) column += Letter(r * _columns + c);
    return column;
  }
  [[nodiscard]] std::vector<std::string> Columns() {
    std::vector<std::string> columns;
    for (int c = 0; c < _columns; ++c) columns.push_back(Column(c));
    return columns;
  }
  [[nodiscard]] std::vector<int> TopEmptyChairIDs() {
    std::vector<int> ids;
    for (const auto& entry : Filler().GetTopEmptyChairs()) ids.push_back(entry.chair->chairID);
    return ids;
  }
  void Empty(int chairID) { Managers::Pools::MemberControllerPool::Instance()->AddToPool(MemberAt(chairID)); }

  // Every member off the pool sits on exactly one seat, and that seat knows it.
  void ExpectOneMemberPerSeat() {
    std::set<const Person::MemberController*> seated;
    for (const Managers::Chair* chair : Managers::ChairManager::Instance()->FullChairs) {
      const Person::MemberController* member = chair->memberControllerOnTile;
      if (!member) continue;
      EXPECT_EQ(member->ChairBelonging(), chair) << chair->chairID;
      EXPECT_TRUE(seated.insert(member).second) << "seated twice: " << member->ToString();
    }
    const auto& pool = Managers::Pools::MemberControllerPool::Instance()->pooledObjects;
    EXPECT_EQ(seated.size() + pool.size(), static_cast<std::size_t>(SampleContent().tuning.pooledMemberControllers))
        << "a member controller is lost: off the pool and on no seat";
  }
  static const Managers::Level::ContentSet& SampleContent() { return testing_support::SampleContent(); }

  int _columns = 0;
  int _rows = 0;
  std::vector<int> _useless;
};

// ---- one pass over a board ------------------------------------------------------------------

struct PassCase {
  const char* name;
  std::vector<std::string> before;  // columns, lowest seat first
  std::vector<int> topEmptyAfterMoves;
  std::vector<std::string> after;
};

class RefillPass : public Refill, public testing::WithParamInterface<PassCase> {};

TEST_P(RefillPass, MovesMembersDownAndFillsTheTopEmptySeats) {
  const PassCase& c = GetParam();
  Arrange(c.before);

  RunToEnd(Filler().UpdateMemberPositions());

  EXPECT_EQ(Columns(), c.after);
  ExpectOneMemberPerSeat();
  for (int k = 0; k < _rows * _columns; ++k) {
    if (MemberAt(k) && Letter(k) == 'n') {
      EXPECT_EQ(MemberAt(k)->ID(), kLemonGroup) << "new member on chair " << k;
    }
  }
}

TEST_P(RefillPass, TopEmptySeatsLieAboveTheHighestBlocker) {
  const PassCase& c = GetParam();
  // The board as the moves leave it, without new members.
  Arrange(c.before, [](RoundData& round) { round.stopSpawnNewPersons = true; });
  RunToEnd(Filler().UpdateMemberPositions());
  EXPECT_EQ(TopEmptyChairIDs(), c.topEmptyAfterMoves);
  EXPECT_EQ(Filler().GetTopEmptyChairsCount(), static_cast<int>(c.topEmptyAfterMoves.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, RefillPass,
                         testing::Values(
                             // A stays, B falls one, the frozen F blocks, C falls one; the seat under F stays empty.
                             PassCase{"FrozenMemberSplitsTheColumn", {"a.bF.c"}, {5}, {"ab.Fcn"}},
                             PassCase{"MemberAboveTwoGapsFallsTwoAtOnce", {"..a"}, {1, 2}, {"ann"}},
                             PassCase{"UselessSeatIsNoGap", {".x.a"}, {2, 3}, {"axnn"}},
                             PassCase{"FullColumnStays", {"ab"}, {}, {"ab"}},
                             PassCase{"BlockerAtTheBottom", {"F.."}, {1, 2}, {"Fnn"}},
                             PassCase{"SeatBelowTheTopBlockerIsNotFillable", {".F"}, {}, {".F"}},
                             PassCase{"BoxBlocksLikeIce", {".O.a"}, {3}, {".Oan"}},
                             PassCase{"UselessSeatAtTheTop", {".ax"}, {1}, {"anx"}},
                             // Chair numbers run row by row: column 1's seats are 1, 3, 5.
                             PassCase{"ColumnsFallOnTheirOwn", {"a.b", ".c."}, {4, 3, 5}, {"abn", "cnn"}}),
                         [](const testing::TestParamInfo<PassCase>& param) { return std::string(param.param.name); });

TEST_F(Refill, StopSpawnNewMembersStillSlidesMembersDown) {
  Arrange({"a.bF.c"}, [](RoundData& round) { round.stopSpawnNewPersons = true; });
  RunToEnd(Filler().UpdateMemberPositions());
  EXPECT_EQ(Column(0), "ab.Fc.");
}

// ---- timing ---------------------------------------------------------------------------------

TEST_F(Refill, MovesLandAtOnceAndEachColumnChangeWaitsAFrameStep) {
  // Column 0: a falls one seat, its top seat fills. Column 1 is full. Column 2: two seats to fill.
  Arrange({".a.", "abc", "a.."});
  const engine::RoutineHandle pass = owner->StartRoutine(Filler().UpdateMemberPositions());
  EXPECT_EQ(Column(0), "a..") << "re-seated inside the call that starts the pass";
  RunFrames(1);
  EXPECT_EQ(Column(0), "ann") << "the last move's wait lasts one frame, then column 0 fills at once";
  EXPECT_EQ(Column(2), "a..");
  RunFrames(3);
  EXPECT_EQ(Column(2), "a..") << "3/64 s is still short of 0.05 s";
  RunFrames(1);
  EXPECT_EQ(Column(2), "ann") << "both seats of one column in the same frame";
  EXPECT_TRUE(owner->IsRoutineRunning(pass));
  RunFrames(1);
  EXPECT_FALSE(owner->IsRoutineRunning(pass)) << "the pass ends one frame after the fill";
}

TEST_F(Refill, NewMembersDropFromTenUnitsAboveTheirSeat) {
  Arrange({"a."});
  owner->StartRoutine(Filler().UpdateMemberPositions());
  for (int frame = 0; !MemberAt(1) && frame < 60; ++frame) RunFrames(1);
  const Person::MemberController* dropped = MemberAt(1);
  ASSERT_NE(dropped, nullptr) << "nobody dropped onto the empty seat";
  const engine::Vec3 chair = ChairAt(1).GetTransform().Position();
  const engine::Vec3 start = dropped->GetTransform().Position();
  // Seated this frame: the eased glide has taken its first step, a few hundredths of a unit.
  EXPECT_NEAR(start.y, chair.y + 10, 0.05);
  EXPECT_NEAR(start.x, chair.x, 1e-4);
  EXPECT_NEAR(start.z, chair.z, 1e-4);
  RunFrames(40);
  const Managers::Chair& seat = ChairAt(1);
  const engine::Vec3 sitting = (seat.sittingTransform ? *seat.sittingTransform : seat.GetTransform()).Position();
  EXPECT_NEAR(glm::length(dropped->GetTransform().Position() - sitting), 0, 1e-3) << "the 0.5 s drop has ended";
}

// ---- the weighted group pick ----------------------------------------------------------------

struct DrawCase {
  const char* name;
  std::vector<int> weights;
  int r;
  int group;
};

class WeightedWalk : public testing::TestWithParam<DrawCase> {};

TEST_P(WeightedWalk, FirstGroupWhoseRunningSumExceedsTheDraw) {
  const DrawCase& c = GetParam();
  std::vector<MemberFiller::RandomMemberData> groups;
  for (std::size_t i = 0; i < c.weights.size(); ++i) groups.push_back({static_cast<int>(i), c.weights[i]});
  EXPECT_EQ(MemberFiller::GroupForDraw(groups, c.r), c.group);
}

INSTANTIATE_TEST_SUITE_P(Table, WeightedWalk,
                         testing::Values(DrawCase{"EvenPairDrawOne", {1, 1}, 1, 1},
                                         DrawCase{"ThreeOneDrawOne", {3, 1}, 1, 0},
                                         DrawCase{"ThreeOneDrawTwo", {3, 1}, 2, 0},
                                         DrawCase{"ThreeOneDrawThree", {3, 1}, 3, 1},
                                         DrawCase{"ZeroWeightFirstNeverWins", {0, 5}, 1, 1},
                                         DrawCase{"SingleUnitGroupFindsNothing", {1}, 1, -1},
                                         DrawCase{"AllZeroFindsNothing", {0, 0}, 1, -1}),
                         [](const testing::TestParamInfo<DrawCase>& param) { return std::string(param.param.name); });

struct PickCase {
  const char* name;
  std::vector<int> weights;
  std::set<int> reachable;
};

class WeightedPick : public Refill, public testing::WithParamInterface<PickCase> {};

// The draw runs from 1 to the total - 1, so the first group loses one unit of its weight: with
// [1, 1] it never drops in. Totals of 1 or less fall back to a uniform pick.
TEST_P(WeightedPick, ReachesExactlyTheGroupsTheDrawAllows) {
  const PickCase& c = GetParam();
  Arrange({"a"}, [&](RoundData& round) {
    round.StoredMemberGroupData.clear();
    for (std::size_t i = 0; i < c.weights.size(); ++i)
      round.StoredMemberGroupData.push_back(Group(static_cast<int>(i), c.weights[i], {"fan_lemon"}));
  });
  std::set<int> reached;
  for (int draw = 0; draw < 400; ++draw) reached.insert(Filler().PickMemberGroup());
  EXPECT_EQ(reached, c.reachable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WeightedPick,
    testing::Values(PickCase{"EvenPairAlwaysTheSecond", {1, 1}, {1}}, PickCase{"ThreeOneReachesBoth", {3, 1}, {0, 1}},
                    PickCase{"SingleUnitGroupByFallback", {1}, {0}}, PickCase{"AllZeroUniformFallback", {0, 0}, {0, 1}},
                    PickCase{"ZeroWeightNeverChosen", {0, 5}, {1}}, PickCase{"NoGroups", {}, {-1}}),
    [](const testing::TestParamInfo<PickCase>& param) { return std::string(param.param.name); });

TEST_F(Refill, ThreeToOneWeightsGiveTheFirstGroupTwoDrawsInThree) {
  Arrange({"a"}, [](RoundData& round) {
    round.StoredMemberGroupData = {Group(0, 3, {"fan_lemon"}), Group(1, 1, {"fan_lemon"})};
  });
  std::map<int, int> picks;
  for (int draw = 0; draw < 3000; ++draw) ++picks[Filler().PickMemberGroup()];
  EXPECT_NEAR(picks[0] / 3000.0, 2.0 / 3.0, 0.04);
  EXPECT_NEAR(picks[1] / 3000.0, 1.0 / 3.0, 0.04);
}

TEST_F(Refill, NewMemberTakesItsGroupsIdAndOneOfItsTemplates) {
  Arrange({"a...."}, [](RoundData& round) {
    round.StoredMemberGroupData = {Group(0, 0, {"fan_crimson"}), Group(12, 50, {"fan_lemon", "fan_sky"})};
  });
  RunToEnd(Filler().UpdateMemberPositions());
  std::set<char> looks;
  for (int k = 1; k < 5; ++k) {
    ASSERT_NE(MemberAt(k), nullptr);
    EXPECT_EQ(MemberAt(k)->ID(), 12);
    looks.insert(Letter(k));
  }
  EXPECT_TRUE(looks.count('n') || looks.count('c'));
  EXPECT_FALSE(looks.count('a')) << "a group of weight 0 never drops in";
}

// ---- goal objects ---------------------------------------------------------------------------

class GoalObjects : public Refill {
 protected:
  // An egg goal and a red-heart goal, each due one object in the next pass.
  void GoalsDue() {
    std::vector<MissionData> goals{
        MissionData{MissionType::Egg, 3, {0, 1}, {0, 0}, Person::MemberColor::Colorless, {0, 0}},
        MissionData{MissionType::Heart, 3, {0, 0}, {0, 1}, Person::MemberColor::Red, {0, 0}}};
    Managers::Mission::MissionManager::Instance()->AssignMissions(goals);
    Managers::Level::LevelManager::Instance()->SetMatchedCharacterCount(2);
  }
  [[nodiscard]] std::map<char, int> Counts() {
    std::map<char, int> counts;
    for (int k = 0; k < _rows * _columns; ++k) ++counts[Letter(k)];
    return counts;
  }
};

TEST_F(GoalObjects, LandOnTopEmptySeatsWithIdMinusOneBeforeTheFill) {
  Arrange({"a....", "b...."});
  GoalsDue();
  RunToEnd(Filler().UpdateMemberPositions());
  const auto counts = Counts();
  EXPECT_EQ(counts.at('g'), 1);
  EXPECT_EQ(counts.at('h'), 1);
  EXPECT_EQ(counts.at('n'), 6) << "the fill takes the seats the goal objects left";
  for (int k = 0; k < _rows * _columns; ++k) {
    if (Letter(k) == 'g' || Letter(k) == 'h') {
      EXPECT_EQ(MemberAt(k)->ID(), Person::kNoCoupleId);
    }
  }
  ExpectOneMemberPerSeat();
}

TEST_F(GoalObjects, StillDropWhenTheRoundStopsNewMembers) {
  Arrange({"a...."}, [](RoundData& round) { round.stopSpawnNewPersons = true; });
  GoalsDue();
  RunToEnd(Filler().UpdateMemberPositions());
  const auto counts = Counts();
  EXPECT_EQ(counts.at('g'), 1);
  EXPECT_EQ(counts.at('h'), 1);
  EXPECT_EQ(counts.count('n'), 0u);
  EXPECT_EQ(counts.at('.'), 2);
}

TEST_F(GoalObjects, NoRoomIsLoggedAndPlacesNothing) {
  Arrange({"ab"});
  const std::size_t pooled = PooledMembers();
  testing_support::LogCapture log;
  Filler().SpawnSpecialObject(*engine::Assets::FindTemplate("egg"), Person::kNoCoupleId);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "yer yok la"));
  EXPECT_EQ(PooledMembers(), pooled);
  EXPECT_EQ(Column(0), "ab");
}

// Two objects due for a column of two empty seats: a coal that lands on the upper seat covers
// the lower one, and the heart after it finds no room. The heart stays owed and comes with the
// next pass that has room, so the goal can still be met.
TEST_F(GoalObjects, AnObjectWithoutRoomStaysOwedForALaterPass) {
  auto* missions = Managers::Mission::MissionManager::Instance();
  int covered = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed=" << seed);
    world.PlayRandom().Seed(seed);
    Arrange({"a.."}, [](RoundData& round) { round.stopSpawnNewPersons = true; });
    missions->AssignMissions({MissionData{MissionType::Coal, 1, {0, 0}, {0, 0}, Person::MemberColor::Colorless, {0, 1}},
                              MissionData{MissionType::Heart, 1, {0, 0}, {0, 1}, Person::MemberColor::Red, {0, 0}}});
    Managers::Level::LevelManager::Instance()->SetMatchedCharacterCount(2);
    testing_support::LogCapture log;
    RunToEnd(Filler().UpdateMemberPositions());
    if (Column(0) == "aCh") continue;  // the coal took the lower seat: both fit
    ASSERT_EQ(Column(0), "a.C");
    ++covered;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "yer yok la"));
    EXPECT_EQ(missions->OwedObjects().size(), 1u) << "the heart is owed, not lost";

    Empty(2);  // the coal is broken; the next pass, with nothing matched, brings the heart
    Managers::Level::LevelManager::Instance()->SetMatchedCharacterCount(0);
    RunToEnd(Filler().UpdateMemberPositions());
    const std::string column = Column(0);
    EXPECT_EQ(std::count(column.begin(), column.end(), 'h'), 1) << column;
    EXPECT_TRUE(missions->OwedObjects().empty());
  }
  EXPECT_GT(covered, 0) << "no seed covered the lower seat";
}

TEST_F(GoalObjects, TemplateWithoutAMemberGivesTheControllerBack) {
  Arrange({"a."});
  const std::size_t pooled = PooledMembers();
  const engine::Template bare("bare", [](engine::SceneObject&) {});
  testing_support::LogCapture log{"makes no member"};
  Filler().SpawnSpecialObject(bare, Person::kNoCoupleId);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "makes no member"));
  EXPECT_EQ(PooledMembers(), pooled);
  EXPECT_EQ(MemberAt(1), nullptr);
}

// ---- the fall-in-love lesson ----------------------------------------------------------------

TEST_F(Refill, FallInLoveLessonDropsTheDesignedMemberOfEachSeat) {
  // Seats 0-3 designed as crimson, coral, sky, navy; seat 1 stays empty in the design.
  Arrange({"ac", ".d"}, [](RoundData& round) {
    // The two look-alike groups never win the weighted pick; they only lend their ids.
    round.StoredMemberGroupData = {Group(7, 0, {"fan_sky"}), Group(9, 0, {"fan_sky", "fan_navy"}),
                                   Group(kLemonGroup, 100, {"fan_lemon"})};
  });
  Managers::Level::Tutorial::TutorialManager::Instance()->SameMembersForFallInLove = true;
  for (const int k : {0, 2, 3}) Empty(k);

  RunToEnd(Filler().UpdateMemberPositions());

  EXPECT_EQ(Columns(), (std::vector<std::string>{"ac", "nd"}));
  EXPECT_EQ(MemberAt(0)->ID(), 0) << "no group holds crimson";
  EXPECT_EQ(MemberAt(2)->ID(), 9) << "the last group holding sky";
  EXPECT_EQ(MemberAt(3)->ID(), 9);
  EXPECT_EQ(MemberAt(1)->ID(), kLemonGroup) << "a seat the design leaves empty gets a weighted pick";
}

// ---- the column model -----------------------------------------------------------------------

TEST_F(Refill, ColumnModelFollowsTheRoundsColumnCount) {
  Arrange({"ac", "bd", "ab"});
  ASSERT_EQ(Filler().columnChairs.size(), 3u);
  for (int c = 0; c < 3; ++c) {
    const auto& column = Filler().columnChairs[static_cast<std::size_t>(c)];
    ASSERT_EQ(column.size(), 2u);
    EXPECT_EQ(column[0], &ChairAt(c));
    EXPECT_EQ(column[1], &ChairAt(3 + c));
  }
}

TEST_F(Refill, RoundWithoutSpecialDimensionsHasFiveColumns) {
  Arrange({"a", "b", "c", "d", "a"}, [](RoundData& round) {
    round.specialDimensions = false;
    round.dimensions = {3, 9};
  });
  EXPECT_EQ(Filler().columnChairs.size(), 5u);
  EXPECT_EQ(Filler().topWieght, 100);
}

// ---- robustness -----------------------------------------------------------------------------

TEST_F(Refill, OverlappingPassesNeverSeatTwoMembersOnOneSeat) {
  Arrange({"a..", "a.."});
  owner->StartRoutine(Filler().UpdateMemberPositions());  // fills column 0, then waits
  RunFrames(1);
  // A second pass (an egg hatch) fills column 1 while the first is still waiting for it.
  owner->StartRoutine(Filler().UpdateMemberPositions());
  EXPECT_EQ(Columns(), (std::vector<std::string>{"ann", "ann"}));
  RunFrames(10);
  EXPECT_EQ(Columns(), (std::vector<std::string>{"ann", "ann"}));
  ExpectOneMemberPerSeat();
}

TEST_F(Refill, PassWaitingAcrossTheRoundsEndLeavesThePooledChairsAlone) {
  Arrange({"a..", "a.."});
  owner->StartRoutine(Filler().UpdateMemberPositions());
  Managers::ChairManager::Instance()->DeleteChairs();
  RunFrames(10);
  EXPECT_EQ(PooledMembers(), static_cast<std::size_t>(SampleContent().tuning.pooledMemberControllers));
}

TEST_F(Refill, PassWaitingAcrossTheNextRoundsBuildStops) {
  Arrange({"a..", "a.."});
  owner->StartRoutine(Filler().UpdateMemberPositions());
  // The next round is built and cached on the same chairs while the old pass waits, as a round
  // start does in one call.
  Build(Make({"a..", "a.."}));
  Filler().CacheData();
  RunFrames(10);
  EXPECT_EQ(Columns(), (std::vector<std::string>{"a..", "a.."}));
  ExpectOneMemberPerSeat();
}

TEST_F(Refill, EmptyPoolStopsTheFill) {
  Arrange({"a...", "a..."});
  auto& pool = Managers::Pools::MemberControllerPool::Instance()->pooledObjects;
  std::vector<Person::MemberController*> taken;
  while (pool.size() > 1) taken.push_back(Managers::Pools::MemberControllerPool::Instance()->PullLastFromPool());
  testing_support::LogCapture log;
  RunToEnd(Filler().UpdateMemberPositions());
  EXPECT_EQ(Columns(), (std::vector<std::string>{"an..", "a..."}));
  int emptyPool = 0;
  for (const std::string& line : log.Messages(engine::LogLevel::Info)) emptyPool += line == "Yetersiz membercontroller";
  EXPECT_EQ(emptyPool, 1) << "one empty-pool line, then the fill stops";
  for (Person::MemberController* member : taken) Managers::Pools::MemberControllerPool::Instance()->AddToPool(member);
}

TEST_F(Refill, RoundWithoutGroupsDropsNoMember) {
  Arrange({"a.."}, [](RoundData& round) { round.StoredMemberGroupData.clear(); });
  testing_support::LogCapture log;
  RunToEnd(Filler().UpdateMemberPositions());
  EXPECT_EQ(Column(0), "a..");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(Refill, GroupWithoutTemplatesSkipsTheSeat) {
  Arrange({"a."}, [](RoundData& round) { round.StoredMemberGroupData = {RoundMemberDataList{3, 10, {}}}; });
  testing_support::LogCapture log;
  RunToEnd(Filler().UpdateMemberPositions());
  EXPECT_EQ(Column(0), "a.");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no templates"));
  ExpectOneMemberPerSeat();
}

}  // namespace
