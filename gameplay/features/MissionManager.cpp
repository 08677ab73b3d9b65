#include "gameplay/features/MissionManager.h"

#include "gameplay/level/RoundController.h"

namespace Managers::Mission {

void MissionManager::AssignMissions(const std::vector<MissionData>& missionData) {
  RoundIsFinished = false;
  for (const MissionData& mission : missionData) {
    switch (mission.missionType) {
      case MissionType::Egg:
        MissionOnPlay.emplace_back(mission.missionType, mission.count, mission.count,
                                   mission.minMaxInstantiateEggAfterMembersSpawn);
        break;
      case MissionType::Heart:
        MissionOnPlay.emplace_back(mission.missionType, mission.count, mission.count,
                                   mission.minMaxInstantiateHeartAfterMembersSpawn, mission.heartColor);
        break;
      case MissionType::Coal:
        MissionOnPlay.emplace_back(mission.missionType, mission.count, mission.count,
                                   mission.minMaxInstantiateCoalAfterMembersSpawn);
        break;
      case MissionType::Box:
      case MissionType::Pearl:
        MissionOnPlay.emplace_back(mission.missionType, mission.count, mission.count, glm::ivec2{0, 0});
        break;
      case MissionType::Kiss:
      case MissionType::Ice:
      case MissionType::Honey:
        MissionOnPlay.emplace_back(mission.missionType, mission.count);
        break;
    }
  }
}

template <typename Match, typename Step>
void MissionManager::Count(Match matches, Step step) {
  const auto* round = Level::RoundController::Instance();
  if (round && round->IsRoundCompleted()) return;
  for (MissionOnPlayData& goal : MissionOnPlay) {
    if (goal.IsFinished() || !matches(goal)) continue;
    step(goal);
    break;
  }
  CheckForMissionsAreComplete();
}

void MissionManager::MissionProgressing(engine::Vec3, MissionType missionType) {
  Count([&](const MissionOnPlayData& goal) { return goal.GetMissionType() == missionType; },
        [](MissionOnPlayData& goal) { goal.Progressing(); });
}

void MissionManager::MissionProgressing(engine::Vec3, MissionType missionType, int value) {
  Count([&](const MissionOnPlayData& goal) { return goal.GetMissionType() == missionType; },
        [&](MissionOnPlayData& goal) { goal.Progressing(value); });
}

void MissionManager::MissionProgressing(engine::Vec3, MissionType missionType, Person::MemberColor color) {
  Count([&](const MissionOnPlayData& goal) { return goal.GetMissionType() == missionType && goal.Color() == color; },
        [](MissionOnPlayData& goal) { goal.Progressing(); });
}

bool MissionManager::CheckForMissionsAreComplete() {
  for (const MissionOnPlayData& goal : MissionOnPlay)
    if (!goal.IsFinished()) return false;
  RoundIsFinished = true;
  if (auto* round = Level::RoundController::Instance()) round->EndRound(true, false);
  return true;
}

void MissionManager::Report(engine::Vec3 position, MissionType missionType) {
  if (MissionManager* manager = Instance()) manager->MissionProgressing(position, missionType);
}

void MissionManager::Report(engine::Vec3 position, MissionType missionType, Person::MemberColor color) {
  if (MissionManager* manager = Instance()) manager->MissionProgressing(position, missionType, color);
}

}  // namespace Managers::Mission
