/*
 * Builds the game's board from the sample content inside a test world and gives tests helpers to
 * fill it, step it and read what happened. The constructor sets up the event bus, the analytics
 * facade and the board in one batch; Build or BuildSeated then lays out a round, such as one made
 * by Board. Sounds empties the shared list of played sounds on each call, so set-up code calls it
 * to discard its own noise. Reported gives counts against the goals that CountReports assigned, so
 * that call must come first.
 */
#include "tests/support/BoardWorld.h"

#include <map>
#include <memory>

#include "app/ContentFolder.h"
#include "app/GameScene.h"
#include "core/ZoppEventManager.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/content/ContentLoader.h"
#include "gameplay/members/MemberController.h"
#include "screens/SFXManager.h"
#include "services/AnalyticsManager.h"

namespace testing_support {

using Managers::Mission::MissionType;

// Loads on the first call and keeps the result for the whole process, so the reference stays valid
// between tests. If loading throws, the static stays unset and the next call tries again.
const Managers::Level::ContentSet& SampleContent() {
  static const auto content = [] {
    auto loaded = Managers::Level::ContentLoader::Load(app::ResolveContentFolder());
    if (!loaded) throw std::runtime_error(loaded.GetError().message);
    return std::make_shared<const Managers::Level::ContentSet>(std::move(*loaded));
  }();
  return *content;
}

Managers::Level::RoundData Board(int columns, const std::vector<std::string>& cells, std::vector<int> frozen,
                                 std::vector<int> honey) {
  static const std::map<std::string, int> ids{
      {"fan_crimson", 0}, {"fan_coral", 1},  {"fan_sky", 2},   {"fan_navy", 3}, {"fan_lemon", 4}, {"fan_amber", 5},
      {"fan_mint", 6},    {"fan_forest", 7}, {"fan_lilac", 8}, {"fan_plum", 9}, {"fan_snow", 10}, {"fan_charcoal", 11}};
  Managers::Level::RoundData round;
  round.specialDimensions = true;
  // Rounds the row count up so that a part-filled last row counts: 7 cells in 3 columns give (7 +
  // 3 - 1) / 3 = 3 rows. columns must not be 0.
  round.dimensions = {columns, static_cast<int>((cells.size() + static_cast<std::size_t>(columns) - 1) /
                                                static_cast<std::size_t>(columns))};
  for (const std::string& cell : cells) {
    const auto id = ids.find(cell);
    round.arrangement.push_back({cell, Person::MemberStat::Default, id == ids.end() ? -1 : id->second});
  }
  round.frozenChairNumbers = std::move(frozen);
  round.honeyChairNumbers = std::move(honey);
  return round;
}

BoardTest::BoardTest() {
  world.Batch([&] {
    // What the boot scene leaves for the game scene: the event bus and the analytics facade.
    world.CreateObject("ZoppEventManager").AddComponent<Zopp::ZoppEventManager>();
    world.CreateObject("AnalyticsManager").AddComponent<Analytics::AnalyticsManager>();
    app::BuildBoard(world, SampleContent(), nullptr);
    owner = &world.CreateObject("TestOwner").AddComponent<RoutineOwner>();
  });
  app::ApplyStageMaterials(SampleContent().stages[0].graphicalStageData);
  (void)Sounds();  // the stage screen opened with its sound
}

void BoardTest::Build(const Managers::Level::RoundData& round) {
  // BuildRound gets the stored copy, since the caller's round may be a temporary.
  rounds.push_back(round);
  Managers::Level::RoundController::Instance()->BuildRound(rounds.back());
}

void BoardTest::BuildSeated(const Managers::Level::RoundData& round) {
  Build(round);
  for (Person::MemberController* member : Managers::Level::RoundController::Instance()->MemberControllers)
    member->MemberGoesToChair(Person::MemberController::kDropSeconds, false);
  // 40 frames of 1/64 s give the glides 0.625 s; their sounds are then dropped so a test hears
  // only its own.
  RunFrames(40);
  (void)Sounds();
}

Managers::Chair& BoardTest::ChairAt(int chairID) {
  return *Managers::ChairManager::Instance()->FullChairs.at(static_cast<std::size_t>(chairID));
}

Person::MemberController* BoardTest::MemberAt(int chairID) { return ChairAt(chairID).memberControllerOnTile; }

// Returns 0 if the routine ends as it starts. A result equal to maxFrames may mean it is still
// running, as nothing stops it here.
int BoardTest::RunToEnd(engine::Routine routine, int maxFrames) {
  const engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
  int frames = 0;
  while (owner->IsRoutineRunning(handle) && frames < maxFrames) {
    RunFrames(1);
    ++frames;
  }
  return frames;
}

std::vector<std::string> BoardTest::Sounds() {
  std::vector<std::string> names;
  for (const auto clip : Managers::Sound::SFXManager::Instance()->TakePlayed())
    names.emplace_back(Managers::EnumName(clip));
  return names;
}

void BoardTest::CountReports() {
  using Managers::Mission::MissionData;
  std::vector<MissionData> goals;
  for (const MissionType type : {MissionType::Egg, MissionType::Kiss, MissionType::Box, MissionType::Pearl,
                                 MissionType::Ice, MissionType::Coal, MissionType::Honey})
    goals.push_back(MissionData{type, 1000, {0, 0}, {0, 0}, Person::MemberColor::Colorless, {0, 0}});
  for (int color = 0; color < 6; ++color)
    goals.push_back(
        MissionData{MissionType::Heart, 1000, {0, 0}, {0, 0}, static_cast<Person::MemberColor>(color), {0, 0}});
  auto* missions = Managers::Mission::MissionManager::Instance();
  missions->missionSections.clear();  // more goals than the field has slots: counting only
  missions->AssignMissions(goals);
}

// Each goal starts at 1000, the same number as in CountReports, so a counter of 997 means 3
// reported. The colour matters for hearts only, and with no matching goal the answer is 0.
int BoardTest::Reported(MissionType type, Person::MemberColor color) const {
  for (const auto& goal : Managers::Mission::MissionManager::Instance()->MissionOnPlay)
    if (goal.GetMissionType() == type && (type != MissionType::Heart || goal.Color() == color))
      return 1000 - goal.Counter();
  return 0;
}

std::size_t BoardTest::PooledMembers() const {
  return Managers::Pools::MemberControllerPool::Instance()->pooledObjects.size();
}

}  // namespace testing_support
