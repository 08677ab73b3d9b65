// A member's reaction to a match beside it, one row per member type and state.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Mission::MissionType;
using Person::MemberColor;
using Person::MemberStat;

// An expected tally. Types other than Heart are listed under Colorless.
struct Report {
  MissionType type;
  MemberColor color;
  int count;
};

struct ReactionCase {
  const char* name;
  const char* neighbour;
  bool frozen;
  bool inLove;
  MemberColor couple;
  bool bySeal;
  // Ordinary hits given before the one under test. A box or coal breaks on its third, so 2 leaves
  // just the last one to be measured.
  int hitsBefore;
  // The complete list: a report of another type listed in the test, or one too many, fails the
  // total.
  std::vector<Report> reports;
  bool leaves;
  // In the order played, for the measured hit alone.
  std::vector<std::string> sounds;
};

class NeighbourReaction : public testing_support::BoardTest, public testing::WithParamInterface<ReactionCase> {};

// The member under test sits between two others on chair 1. The earlier hits come first, then
// sounds and the matched count are cleared, so both tell of the last hit only.
TEST_P(NeighbourReaction, ReactsAsItsTypeAndStateSay) {
  const ReactionCase& c = GetParam();
  BuildSeated(testing_support::Board(3, {"fan_crimson", c.neighbour, "fan_snow"},
                                     c.frozen ? std::vector<int>{1} : std::vector<int>{}));
  // Counting starts before the earlier hits and is not reset after them, so BoxThirdHitBreaks also
  // proves that the two cracks reported nothing.
  CountReports();
  Person::MemberController* member = MemberAt(1);
  ASSERT_NE(member, nullptr);
  // Set after the board is seated, whereas ice comes from the list of frozen chairs handed to
  // Board.
  if (c.inLove) member->SetMemberStat(MemberStat::FallInLove);
  for (int hit = 0; hit < c.hitsBefore; ++hit) RunToEnd(member->NeighbourMatching(c.couple, false));
  (void)Sounds();
  const auto level = Managers::Level::LevelManager::Instance();
  level->SetMatchedCharacterCount(0);

  RunToEnd(member->NeighbourMatching(c.couple, c.bySeal));

  for (const Report& report : c.reports)
    EXPECT_EQ(Reported(report.type, report.color), report.count) << Managers::EnumText(report.type);
  int total = 0;
  // A mission type missing from this list would go unnoticed, so a new obstacle's type belongs
  // here too.
  for (const MissionType type :
       {MissionType::Egg, MissionType::Box, MissionType::Pearl, MissionType::Ice, MissionType::Coal})
    total += Reported(type);
  // Hearts are tallied by colour, so their sum walks the values 0 to 5. Colorless is among them,
  // or the colourless heart's row would total 0 instead of 1.
  for (int color = 0; color < 6; ++color) total += Reported(MissionType::Heart, static_cast<MemberColor>(color));
  int expected = 0;
  for (const Report& report : c.reports) expected += report.count;
  EXPECT_EQ(total, expected) << "no other reports";
  EXPECT_EQ(MemberAt(1) == nullptr, c.leaves);
  EXPECT_EQ(level->MatchedCharacterCount(), c.leaves ? 1 : 0);
  EXPECT_EQ(Sounds(), c.sounds);
  // A member that left is null here. One that stays ends in Default, including one that began
  // frozen.
  if (!c.leaves) {
    EXPECT_EQ(MemberAt(1)->Stat(), MemberStat::Default);
  }
}

const MemberColor Red = MemberColor::Red, Blue = MemberColor::Blue, None = MemberColor::Colorless;

// A seal does the work of all the hits at once and ignores a heart's colour. A pearl never leaves
// and counts per hit. A frozen pearl does two things in one call, the thaw first, so it reports
// Ice and Pearl, a total of 2. A member in love leaves and counts as matched, but reports to no
// mission.
INSTANTIATE_TEST_SUITE_P(
    Table, NeighbourReaction,
    testing::Values(
        ReactionCase{"HeartOfTheCoupleColourBursts",
                     "heart_red",
                     false,
                     false,
                     Red,
                     false,
                     0,
                     {{MissionType::Heart, Red, 1}},
                     true,
                     {"HeartBurst"}},
        ReactionCase{"HeartOfAnotherColourStays", "heart_red", false, false, Blue, false, 0, {}, false, {}},
        ReactionCase{"ColourlessHeartBurstsForAnyCouple",
                     "heart_colorless",
                     false,
                     false,
                     Blue,
                     false,
                     0,
                     {{MissionType::Heart, None, 1}},
                     true,
                     {"HeartBurst"}},
        ReactionCase{"SealBurstsAHeartOfAnyColour",
                     "heart_red",
                     false,
                     false,
                     Blue,
                     true,
                     0,
                     {{MissionType::Heart, Red, 1}},
                     true,
                     {"HeartBurst"}},
        ReactionCase{"BoxFirstHitOnlyCracks", "box", false, false, Red, false, 0, {}, false, {"Box"}},
        ReactionCase{
            "BoxThirdHitBreaks", "box", false, false, Red, false, 2, {{MissionType::Box, None, 1}}, true, {"Box"}},
        ReactionCase{
            "SealBreaksAFreshBox", "box", false, false, Red, true, 0, {{MissionType::Box, None, 1}}, true, {"Box"}},
        ReactionCase{"PearlCountsAndStays",
                     "pearl",
                     false,
                     false,
                     Red,
                     false,
                     0,
                     {{MissionType::Pearl, None, 1}},
                     false,
                     {"Pearl"}},
        ReactionCase{"FrozenPearlThawsAndCounts",
                     "pearl",
                     true,
                     false,
                     Red,
                     false,
                     0,
                     {{MissionType::Ice, None, 1}, {MissionType::Pearl, None, 1}},
                     false,
                     {"IceMelt", "Pearl"}},
        ReactionCase{"CoalFirstHitOnlyCracks", "coal", false, false, Red, false, 0, {}, false, {"Coal"}},
        ReactionCase{
            "CoalThirdHitBreaks", "coal", false, false, Red, false, 2, {{MissionType::Coal, None, 1}}, true, {"Coal"}},
        ReactionCase{
            "SealBreaksFreshCoal", "coal", false, false, Red, true, 0, {{MissionType::Coal, None, 1}}, true, {"Coal"}},
        ReactionCase{
            "MemberInLoveIsMatchedInTurn", "fan_sky", false, true, Red, false, 0, {}, true, {"KissHornyCorrect"}},
        ReactionCase{"FrozenMemberThaws",
                     "fan_sky",
                     true,
                     false,
                     Red,
                     false,
                     0,
                     {{MissionType::Ice, None, 1}},
                     false,
                     {"IceMelt"}},
        ReactionCase{"DefaultMemberDoesNothing", "fan_sky", false, false, Red, false, 0, {}, false, {}},
        ReactionCase{"EggDoesNothing", "egg", false, false, Red, false, 0, {}, false, {}}),
    [](const testing::TestParamInfo<ReactionCase>& param) { return std::string(param.param.name); });

class ReactionTiming : public testing_support::BoardTest {};

// Each wait ends on a whole frame, so they round up one by one: 0.2 s is 12.8 frames and takes 13,
// 0.05 s is 3.2 and takes 4. A single wait of 0.25 s would take 16, not 17.
TEST_F(ReactionTiming, HeartBurstsAfterItsSpedUpAnimation) {
  BuildSeated(testing_support::Board(2, {"fan_crimson", "heart_red"}));
  CountReports();
  auto* level = Managers::Level::LevelManager::Instance();
  // The frame counts below hold only if the speed-up starts from 1.
  ASSERT_EQ(level->AnimatorSpeedMultiplier(), 1.0f);
  // The speed-up raises the multiplier to 1.5, so the 0.3 s burst waits 0.2 s (13 frames), then
  // the heart takes 0.05 s (4 frames) to leave its seat.
  EXPECT_EQ(RunToEnd(MemberAt(1)->NeighbourMatching(MemberColor::Red, false)), 17);
  EXPECT_EQ(MemberAt(1), nullptr);
  EXPECT_FLOAT_EQ(level->AnimatorSpeedMultiplier(), 1.5f);
  // The increase came when the burst began, 17 frames back, so another 64 are sure to pass the
  // one-second mark.
  RunFrames(64);
  EXPECT_FLOAT_EQ(level->AnimatorSpeedMultiplier(), 1.0f) << "back to 1 one second after the increase";
}

// Leaving Frozen starts two timers together: the model grows for 0.2 s while the ice stays visible
// for 0.4 s. After 13 frames the first is over and the second is not; after 26 (0.406 s) both are.
TEST_F(ReactionTiming, ThawGrowsTheModelBackToItsScale) {
  BuildSeated(testing_support::Board(2, {"fan_crimson", "fan_sky"}, {1}));
  CountReports();
  Person::MemberController* member = MemberAt(1);
  const Person::Member* model = member->GetMember();
  EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, member->frozenScale);
  // The thaw hangs on the change of state itself, so it needs no match next to the member.
  member->SetMemberStat(MemberStat::Default);
  RunFrames(13);  // the growth takes 0.2 s
  EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, model->scale);
  EXPECT_TRUE(member->iceObject->ActiveSelf()) << "the ice melts for 0.4 s";
  RunFrames(13);
  EXPECT_FALSE(member->iceObject->ActiveSelf());
}

TEST_F(ReactionTiming, TwoHitIceNeedsTwoThaws) {
  Managers::DebugManager* debug = world.FindFirst<Managers::DebugManager>();
  // Switched on before the board is built, so that it is in force when the member is frozen.
  debug->TwoTimesIce = true;
  BuildSeated(testing_support::Board(2, {"fan_crimson", "fan_sky"}, {1}));
  CountReports();
  Person::MemberController* member = MemberAt(1);
  RunToEnd(member->NeighbourMatching(MemberColor::Red, false));
  // The first hit is used up by the ice: the member stays frozen and the mission hears nothing
  // until the second.
  EXPECT_EQ(member->Stat(), MemberStat::Frozen);
  EXPECT_EQ(Reported(MissionType::Ice), 0);
  RunToEnd(member->NeighbourMatching(MemberColor::Red, false));
  EXPECT_EQ(member->Stat(), MemberStat::Default);
  EXPECT_EQ(Reported(MissionType::Ice), 1);
}

// Setting Frozen on a frozen member is not a no-op: it passes through the thaw, which reports one
// Ice, and ends frozen again. Code that must not add to the mission has to look at Stat() first.
TEST_F(ReactionTiming, RefreezingAFrozenMemberMeltsItAndFreezesItAgain) {
  BuildSeated(testing_support::Board(2, {"fan_crimson", "fan_sky"}, {1}));
  CountReports();
  MemberAt(1)->SetMemberStat(MemberStat::Frozen);
  EXPECT_EQ(Reported(MissionType::Ice), 1);
  EXPECT_EQ(MemberAt(1)->Stat(), MemberStat::Frozen);
}

// A report that ends the round starts the round's end at once, and its blow-out may give the
// reacting member back to the pool before the reaction goes on: the reaction must then leave it
// alone, and the pool must take each member exactly once.
struct RoundEndingCase {
  const char* name;
  const char* obstacle;
  // The only mission of the round, with a count of 1, so the obstacle's one report completes it.
  MissionType goal;
  MemberColor goalColor;
  // Leaves the obstacle one hit short of its report, so that the measured hit is the one that ends
  // the round.
  int hitsBefore;
};

class RoundEndingReport : public testing_support::BoardTest, public testing::WithParamInterface<RoundEndingCase> {};

TEST_P(RoundEndingReport, LeavesAMemberTheBlowOutTookAlone) {
  const RoundEndingCase& c = GetParam();
  // Whether the blow-out reaches the reacting member before its reaction goes on depends on
  // chance, so several seeds are tried. The trace names the seed of a failing turn.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed=" << seed);
    world.SeedRandom(seed);
    // Read before the board takes its members out. Once the round is over the number must be the
    // same: higher means a member was given back twice, lower that one was lost.
    const std::size_t pool = PooledMembers();
    BuildSeated(testing_support::Board(2, {"fan_crimson", c.obstacle}));
    Person::MemberController* member = MemberAt(1);
    for (int hit = 0; hit < c.hitsBefore; ++hit) RunToEnd(member->NeighbourMatching(MemberColor::Red, false));
    auto* missions = Managers::Mission::MissionManager::Instance();
    // The board's own missions have to go first, or the round would still wait for them after the
    // report.
    missions->DeactivateMissions();
    missions->AssignMissions({{c.goal, 1, {0, 0}, {0, 0}, c.goalColor, {0, 0}}});
    // Opened just before the last hit, so warnings from building the board are not held against
    // the reaction.
    testing_support::LogCapture log;
    RunToEnd(member->NeighbourMatching(MemberColor::Red, false));
    // The blow-out can outlast the reaction's own routine; the pool is compared only after it has
    // had these frames to finish.
    RunFrames(60);
    EXPECT_TRUE(Managers::Level::RoundController::Instance()->IsRoundCompleted());
    // Finds the pool's complaint by the word "twice", so this has to follow the wording of that
    // warning.
    for (const std::string& warning : log.Messages(engine::LogLevel::Warning))
      EXPECT_EQ(warning.find("twice"), std::string::npos) << warning;
    EXPECT_EQ(PooledMembers(), pool);
  }
}

// A heart bursts on its first hit, provided the goal has its colour and the couple matches it,
// here Red. Coal and box need two hits beforehand.
INSTANTIATE_TEST_SUITE_P(Obstacles, RoundEndingReport,
                         testing::Values(RoundEndingCase{"Heart", "heart_red", MissionType::Heart, MemberColor::Red, 0},
                                         RoundEndingCase{"Coal", "coal", MissionType::Coal, MemberColor::Colorless, 2},
                                         RoundEndingCase{"Box", "box", MissionType::Box, MemberColor::Colorless, 2}),
                         [](const testing::TestParamInfo<RoundEndingCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
