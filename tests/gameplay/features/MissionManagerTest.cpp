// Counting reports into a round's goals, ending the round, and the goal-object countdowns.
#include "gameplay/features/MissionManager.h"

#include <gtest/gtest.h>

#include "gameplay/level/RoundController.h"
#include "tests/support/BoardWorld.h"

namespace {

using Managers::Mission::MissionData;
using Managers::Mission::MissionManager;
using Managers::Mission::MissionType;
using Person::MemberColor;

// One range is used for all three spawn fields, so a test that is not about spawning can leave it
// out.
MissionData Goal(MissionType type, int count, MemberColor color = MemberColor::Colorless, glm::ivec2 spawn = {0, 0}) {
  return {type, count, spawn, spawn, color, spawn};
}

class Missions : public testing_support::BoardTest {
 protected:
  MissionManager& manager = *MissionManager::Instance();
  // The sections and the goals of an earlier round are cleared before the new ones are assigned,
  // so indices in MissionOnPlay match the order of the list passed in.
  void Assign(std::vector<MissionData> goals) {
    manager.missionSections.clear();
    manager.DeactivateMissions();
    manager.AssignMissions(goals);
  }
  bool Ended() const { return Managers::Level::RoundController::Instance()->IsRoundCompleted(); }
  // Counts what is still to do, so 0 means the goal is done. An index without a goal throws
  // instead of reading past the end.
  int Left(std::size_t goal) const { return manager.MissionOnPlay.at(goal).Counter(); }
};

TEST_F(Missions, ARoundWithoutGoalsEndsAtTheFirstReport) {
  Assign({});
  // With no goals nothing is left open, but this is only looked at when a report arrives, so the
  // report is needed to end the round.
  manager.MissionProgressing({0, 0, 0}, MissionType::Kiss, 2);
  EXPECT_TRUE(manager.RoundIsFinished);
  EXPECT_TRUE(Ended());
}

TEST_F(Missions, KissSurplusIsLostAndTheRoundEndsOnceEveryGoalIsDone) {
  BuildSeated(testing_support::Board(2, {"fan_crimson", "fan_sky"}));  // the round's end blows these out
  Assign({Goal(MissionType::Kiss, 4), Goal(MissionType::Kiss, 3), Goal(MissionType::Ice, 1)});
  // Six kisses meet a goal of four. The first goal stops at 0, not at -2, and the surplus is
  // dropped.
  manager.MissionProgressing({0, 0, 0}, MissionType::Kiss, 6);
  EXPECT_EQ(Left(0), 0);
  EXPECT_EQ(Left(1), 3) << "the two extra do not pass to the second goal";
  EXPECT_FALSE(Ended());
  // The first kiss goal is full, so this report goes to the second. The ice goal is then the last
  // one open, and its report ends the round.
  manager.MissionProgressing({0, 0, 0}, MissionType::Kiss, 3);
  manager.MissionProgressing({0, 0, 0}, MissionType::Ice);
  EXPECT_TRUE(Ended());
  manager.MissionProgressing({0, 0, 0}, MissionType::Kiss, 3);
  EXPECT_EQ(Left(1), 0) << "reports after the round's end are ignored";
}

TEST_F(Missions, HeartsCountByExactColourAndFillTheFirstGoalFirst) {
  // The egg goal is never reported, which keeps the round open while the hearts are counted.
  Assign({Goal(MissionType::Heart, 1, MemberColor::Red), Goal(MissionType::Heart, 2, MemberColor::Red),
          Goal(MissionType::Egg, 1)});
  manager.MissionProgressing({0, 0, 0}, MissionType::Heart, MemberColor::Colorless);
  EXPECT_EQ(Left(0), 1) << "a colourless heart does not count for a red goal";
  manager.MissionProgressing({0, 0, 0}, MissionType::Heart, MemberColor::Red);
  manager.MissionProgressing({0, 0, 0}, MissionType::Heart, MemberColor::Red);
  EXPECT_EQ(Left(0), 0);
  // The second red heart finds the first goal full and takes the next one from 2 to 1.
  EXPECT_EQ(Left(1), 1);
}

TEST_F(Missions, OpenGoalsAreNamedForTheFailureEvent) {
  Assign({Goal(MissionType::Heart, 3, MemberColor::Blue), Goal(MissionType::Kiss, 1), Goal(MissionType::Honey, 2)});
  manager.MissionProgressing({0, 0, 0}, MissionType::Kiss, 1);
  // A name is made of the type, the colour for a heart, and the count still open. The finished
  // kiss goal is left out.
  EXPECT_EQ(manager.GetUnCompleteMissions(), (std::vector<std::string>{"heart_blue_3", "honey_2"}));
}

TEST_F(Missions, AHeartColourOutOfRangeIsRefused) {
  // 7 is not a valid heart colour, and the goal is refused when it is assigned, before any heart
  // is reported.
  EXPECT_THROW(Assign({Goal(MissionType::Heart, 1, static_cast<MemberColor>(7))}), std::out_of_range);
}

TEST(SpawnCountdown, CountsRemovedMembersDownAndDrawsAgain) {
  engine::Random random(5);
  // The countdown is drawn at random, so the range and the steps are checked over 20 draws from a
  // fixed seed.
  for (int attempt = 0; attempt < 20; ++attempt) {
    Managers::Mission::MissionOnPlayData egg(random, MissionType::Egg, 1, 2, {3, 6}, nullptr, {});
    const int first = egg.SpawnCounter();
    // The lower bound can be drawn and the upper one cannot: {3, 6} gives 3, 4 or 5.
    ASSERT_GE(first, 3);
    ASSERT_LT(first, 6);
    // Removing as many members as were drawn only brings the countdown to 0. A draw of 4 therefore
    // needs a fifth removal before the egg is due.
    for (int removed = 0; removed < first; ++removed) EXPECT_FALSE(egg.CheckForSpawning(1));
    EXPECT_FALSE(egg.CheckForSpawning(0)) << "a countdown of 0 is not yet due";
    EXPECT_TRUE(egg.CheckForSpawning(1)) << "due when the countdown drops below zero";
    // Each spawn uses up one of the goal's allowance, here from 2 to 1.
    EXPECT_EQ(egg.TopSpawnCount(), 1);
  }
  Managers::Mission::MissionOnPlayData kiss(MissionType::Kiss, 3, nullptr);
  EXPECT_FALSE(kiss.CheckForSpawning(10)) << "only eggs, hearts and coal spawn";
}

TEST(SpawnCountdown, AFinishedGoalStillSpawnsUntilItsAllowanceIsUsed) {
  engine::Random random(6);
  // The range {0, 1} can only give 0, so the first removed member already makes the object due.
  Managers::Mission::MissionOnPlayData coal(random, MissionType::Coal, 1, 1, {0, 1}, nullptr, {});
  coal.Progressing();
  EXPECT_TRUE(coal.IsFinished());
  EXPECT_TRUE(coal.CheckForSpawning(1)) << "a finished goal keeps bringing its objects";
  // Five removals would take any countdown of 0 below zero, so it is the used-up allowance that
  // stops the spawn.
  EXPECT_FALSE(coal.CheckForSpawning(5)) << "its one object has spawned";
}

}  // namespace
