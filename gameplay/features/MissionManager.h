#pragma once

#include <vector>

#include "gameplay/features/MissionData.h"
#include "gameplay/features/MissionOnPlayData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Managers::Mission {

// Assigns a round's goals, counts what gameplay reports, and ends the round when all are done.
class MissionManager : public engine::Component {
 public:
  [[nodiscard]] static MissionManager* Instance() noexcept { return _instance.Get(); }

  std::vector<MissionOnPlayData> MissionOnPlay;
  bool RoundIsFinished = false;

  void AssignMissions(const std::vector<MissionData>& missionData);
  void MissionProgressing(engine::Vec3 position, MissionType missionType);
  void MissionProgressing(engine::Vec3 position, MissionType missionType, int value);
  void MissionProgressing(engine::Vec3 position, MissionType missionType, Person::MemberColor color);
  bool CheckForMissionsAreComplete();
  void DeactivateMissions() { MissionOnPlay.clear(); }

  // Reports that reach a manager when the scene has one; `RoundFinished` is false without one.
  static void Report(engine::Vec3 position, MissionType missionType);
  static void Report(engine::Vec3 position, MissionType missionType, Person::MemberColor color);
  [[nodiscard]] static bool RoundFinished() noexcept { return Instance() && Instance()->RoundIsFinished; }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  template <typename Match, typename Step>
  void Count(Match matches, Step step);

  static inline engine::Ref<MissionManager> _instance;
};

}  // namespace Managers::Mission
