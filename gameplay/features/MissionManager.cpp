/*
 * Turns a round's authored goals into running ones, counts gameplay reports against them and ends
 * the round when none is left open. AssignMissions appends to MissionOnPlay and DeactivateMissions
 * empties it, so the two have to alternate. Reports funnel through Count, which advances one goal
 * and then rechecks the whole list. MissionSpawnObject gives the refill its goal objects, and what
 * finds no room comes back through OweObject, because the goal has already counted it.
 */
#include "gameplay/features/MissionManager.h"

#include <utility>

#include <stdexcept>

#include "gameplay/level/LevelManager.h"
#include "gameplay/level/MemberFiller.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/TutorialManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "screens/CanvasManager.h"

namespace Managers::Mission {
namespace {

// Maps a colour to its place in the six-element heart arrays. A value outside them, such as 6 or
// -1, throws here instead of reading past an array.
std::size_t ColorIndex(Person::MemberColor color) {
  const int index = static_cast<int>(color);
  if (index < 0 || index > 5) throw std::out_of_range("color");
  return static_cast<std::size_t>(index);
}

}  // namespace

std::string MissionManager::SpriteOf(MissionType type, Person::MemberColor color) const {
  switch (type) {
    case MissionType::Egg:
      return eggSprite;
    case MissionType::Kiss:
      return kissSprite;
    case MissionType::Heart:
      return heartSprites[ColorIndex(color)];
    case MissionType::Box:
      return boxSprite;
    case MissionType::Pearl:
      return pearlSprite;
    case MissionType::Ice:
      return iceSprite;
    case MissionType::Coal:
      return coalSprite;
    case MissionType::Honey:
      return honeySprite;
  }
  throw std::out_of_range("missionType");
}

void MissionManager::AssignMissions(const std::vector<MissionData>& missionData) {
  RoundIsFinished = false;
  _owedObjects.clear();
  for (std::size_t k = 0; k < missionData.size(); ++k) {
    const MissionData& mission = missionData[k];
    MissionSection* section = k < missionSections.size() ? missionSections[k] : nullptr;
    // With no slots at all the goals still run, just undisplayed. Once slots exist each goal needs
    // its own: with two slots a third goal throws, as does a null slot, after the earlier goals
    // have already been added.
    if (!missionSections.empty() && !section) throw std::out_of_range("a goal beyond the last slot");
    if (section)
      section->SetMissionToSection(SpriteOf(mission.missionType, mission.heartColor), std::to_string(mission.count));
    switch (mission.missionType) {
      case MissionType::Egg:
        MissionOnPlay.emplace_back(PlayRandom(), mission.missionType, mission.count, mission.count,
                                   mission.minMaxInstantiateEggAfterMembersSpawn, section, eggSpawnValues);
        break;
      case MissionType::Heart:
        (void)ColorIndex(mission.heartColor);
        MissionOnPlay.emplace_back(PlayRandom(), mission.missionType, mission.count, mission.count,
                                   mission.minMaxInstantiateHeartAfterMembersSpawn, section, heartSpawnValues,
                                   mission.heartColor);
        break;
      case MissionType::Coal:
        MissionOnPlay.emplace_back(PlayRandom(), mission.missionType, mission.count, mission.count,
                                   mission.minMaxInstantiateCoalAfterMembersSpawn, section, coalSpawnValues);
        break;
      case MissionType::Box:
      case MissionType::Pearl:
        // These kinds never drop in: CheckForSpawning turns them away before it looks at the
        // countdown, so the zero range has no effect on spawning.
        MissionOnPlay.emplace_back(PlayRandom(), mission.missionType, mission.count, mission.count, glm::ivec2{0, 0},
                                   section, heartSpawnValues);
        break;
      case MissionType::Kiss:
      case MissionType::Ice:
      case MissionType::Honey:
        MissionOnPlay.emplace_back(mission.missionType, mission.count, section);
        break;
      default:
        throw std::out_of_range("missionType");
    }
  }
}

// Applies `step` to the first open goal that `matches` accepts. Reports that arrive once the round
// is completed are dropped, so they can't end it a second time.
template <typename Match, typename Step>
void MissionManager::Count(engine::Vec3 position, Match matches, Step step) {
  const auto* round = Level::RoundController::Instance();
  if (round && round->IsRoundCompleted()) return;
  for (MissionOnPlayData& goal : MissionOnPlay) {
    if (goal.IsFinished() || !matches(goal)) continue;
    step(goal);
    const auto* tutorial = Level::Tutorial::TutorialManager::Instance();
    // While the tutorial hides moves and missions only this display call is skipped; the goal has
    // already advanced.
    if (!(tutorial && tutorial->movesAndMissionsHided))
      if (auto* inGame = Canvases::CanvasManager::InGame())
        inGame->MissionToDestination(position, goal.GetMissionSection(), SpriteOf(goal.GetMissionType(), goal.Color()));
    // One report feeds one goal: with two open egg goals, the second starts counting only after
    // the first is finished.
    break;
  }
  CheckForMissionsAreComplete();
}

void MissionManager::MissionProgressing(engine::Vec3 position, MissionType missionType) {
  Count(
      position, [&](const MissionOnPlayData& goal) { return goal.GetMissionType() == missionType; },
      [](MissionOnPlayData& goal) { goal.Progressing(); });
}

// The value goes to a single goal and any surplus is lost: 5 reported against a goal that needs 3
// leaves it at 0, and a second goal of the kind gets nothing.
void MissionManager::MissionProgressing(engine::Vec3 position, MissionType missionType, int value) {
  Count(
      position, [&](const MissionOnPlayData& goal) { return goal.GetMissionType() == missionType; },
      [&](MissionOnPlayData& goal) { goal.Progressing(value); });
}

void MissionManager::MissionProgressing(engine::Vec3 position, MissionType missionType, Person::MemberColor color) {
  Count(
      position,
      [&](const MissionOnPlayData& goal) { return goal.GetMissionType() == missionType && goal.Color() == color; },
      [](MissionOnPlayData& goal) { goal.Progressing(); });
}

// Count runs this even when no goal matched the report. An empty goal list has nothing open, so it
// also counts as complete and ends the round.
bool MissionManager::CheckForMissionsAreComplete() {
  for (const MissionOnPlayData& goal : MissionOnPlay)
    if (!goal.IsFinished()) return false;
  RoundIsFinished = true;
  if (auto* round = Level::RoundController::Instance()) round->EndRound(true, false);
  return true;
}

// The exchange hands out the owed objects and empties the list in one step, so the caller must owe
// again whatever it still can't place.
std::vector<const engine::Template*> MissionManager::MissionSpawnObject() {
  // An owed object was counted when it came due; it takes its room first.
  std::vector<const engine::Template*> objects = std::exchange(_owedObjects, {});
  const auto matched = [] {
    const auto* level = Level::LevelManager::Instance();
    return level ? level->MatchedCharacterCount() : 0;
  };
  int spawned = static_cast<int>(objects.size());
  for (MissionOnPlayData& goal : MissionOnPlay) {
    const int free = memberFiller ? memberFiller->GetTopEmptyChairsCount() : 0;
    // Stop before asking the goal, because CheckForSpawning records a spawn as soon as it returns
    // true. With 2 free chairs and 1 owed object, one goal can still bring an object; then 2 - 2 =
    // 0 ends the pass and the remaining countdowns don't move.
    if (free - spawned <= 0) break;
    if (goal.CheckForSpawning(matched())) {
      switch (goal.GetMissionType()) {
        case MissionType::Egg:
          objects.push_back(eggObject);
          break;
        case MissionType::Heart:
          objects.push_back(heartObjects[ColorIndex(goal.Color())]);
          break;
        case MissionType::Coal:
          objects.push_back(coalObject);
          break;
        default:
          throw std::out_of_range("missionType");
      }
      ++spawned;
    }
    // The pass ends once it holds more objects than members matched: with 2 matched, a third
    // object is still accepted and then stops the loop.
    if (spawned > matched()) break;
  }
  return objects;
}

void MissionManager::ActivateMissionSections() { StartRoutine(ActivateSectionsRoutine()); }

engine::Routine MissionManager::ActivateSectionsRoutine() {
  for (std::size_t k = 0; k < missionSections.size(); ++k) {
    engine::Log::Info("activate");
    if (MissionSection* section = missionSections[k]) section->GetObject().SetActive(true);
    co_await engine::WaitSeconds(0.1);
  }
}

// The slots are reset through the goals' own pointers, so this has to happen before MissionOnPlay
// is cleared.
void MissionManager::DeactivateMissions() {
  _owedObjects.clear();
  for (const MissionOnPlayData& goal : MissionOnPlay)
    if (MissionSection* section = goal.GetMissionSection()) section->SetMissionToSection("", "");
  for (MissionSection* section : missionSections)
    if (section) section->GetObject().SetActive(false);
  MissionOnPlay.clear();
}

std::vector<std::string> MissionManager::GetUnCompleteMissions() const {
  // Indexed by ColorIndex, so the order must follow the colour enumeration: index 2 with 4 still
  // needed gives "heart_blue_4".
  static const char* heartPrefixes[] = {"heart_colorless_", "heart_purple_", "heart_blue_",
                                        "heart_red_",       "heart_yellow_", "heart_green_"};
  std::vector<std::string> open;
  for (const MissionOnPlayData& goal : MissionOnPlay) {
    if (goal.IsFinished()) continue;
    std::string prefix;
    switch (goal.GetMissionType()) {
      case MissionType::Egg:
        prefix = "egg_";
        break;
      case MissionType::Kiss:
        prefix = "kiss_";
        break;
      case MissionType::Heart:
        prefix = heartPrefixes[ColorIndex(goal.Color())];
        break;
      case MissionType::Box:
        prefix = "box_";
        break;
      case MissionType::Pearl:
        prefix = "pearl_";
        break;
      case MissionType::Ice:
        prefix = "ice_";
        break;
      case MissionType::Coal:
        prefix = "coal_";
        break;
      case MissionType::Honey:
        prefix = "honey_";
        break;
      default:
        throw std::out_of_range("missionType");
    }
    open.push_back(prefix + std::to_string(goal.Counter()));
  }
  return open;
}

void MissionManager::Report(engine::Vec3 position, MissionType missionType) {
  if (MissionManager* manager = Instance()) manager->MissionProgressing(position, missionType);
}

void MissionManager::Report(engine::Vec3 position, MissionType missionType, Person::MemberColor color) {
  if (MissionManager* manager = Instance()) manager->MissionProgressing(position, missionType, color);
}

}  // namespace Managers::Mission
