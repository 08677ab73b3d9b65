#pragma once

#include <array>
#include <string>
#include <vector>

#include "gameplay/features/MissionData.h"
#include "gameplay/features/MissionOnPlayData.h"
#include "gameplay/features/MissionSection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"

namespace Managers::Level {
class MemberFiller;
}

namespace Managers::Mission {

// Assigns a round's goals to their slots, counts what gameplay reports, brings goal objects into
// the refill, and ends the round the moment every goal is done.
class MissionManager : public engine::Component {
 public:
  [[nodiscard]] static MissionManager* Instance() noexcept { return _instance.Get(); }

  std::vector<MissionSection*> missionSections;
  Level::MemberFiller* memberFiller = nullptr;
  const engine::Template* eggObject = nullptr;
  std::string eggSprite = "icon_egg";
  SpawnChance eggSpawnValues;
  std::string kissSprite = "icon_kiss";
  // Heart templates and icons by colour (Colorless, Purple, Blue, Red, Yellow, Green).
  std::array<const engine::Template*, 6> heartObjects{};
  std::array<std::string, 6> heartSprites{"icon_heart_colorless", "icon_heart_purple", "icon_heart_blue",
                                          "icon_heart_red",       "icon_heart_yellow", "icon_heart_green"};
  SpawnChance heartSpawnValues;
  const engine::Template* boxObject = nullptr;  // nothing uses it
  std::string boxSprite = "icon_box";
  const engine::Template* pearlObject = nullptr;  // nothing uses it
  std::string pearlSprite = "icon_pearl";
  std::string iceSprite = "icon_ice";
  const engine::Template* coalObject = nullptr;
  std::string coalSprite = "icon_coal";
  SpawnChance coalSpawnValues;
  std::string honeySprite = "icon_honey";

  std::vector<MissionOnPlayData> MissionOnPlay;
  bool RoundIsFinished = false;

  // Throws std::out_of_range for a goal kind or heart colour outside its enumeration, and for a
  // goal beyond the last slot.
  void AssignMissions(const std::vector<MissionData>& missionData);
  void MissionProgressing(engine::Vec3 position, MissionType missionType);
  void MissionProgressing(engine::Vec3 position, MissionType missionType, int value);
  void MissionProgressing(engine::Vec3 position, MissionType missionType, Person::MemberColor color);
  bool CheckForMissionsAreComplete();
  // The goal-object templates this refill pass brings: first those owed by earlier passes, then
  // those the goals' countdowns bring now.
  [[nodiscard]] std::vector<const engine::Template*> MissionSpawnObject();
  // A goal object the refill found no room for: its goal has already counted it as spawned, so
  // it stays owed and comes with the next pass.
  void OweObject(const engine::Template* object) { _owedObjects.push_back(object); }
  [[nodiscard]] const std::vector<const engine::Template*>& OwedObjects() const noexcept { return _owedObjects; }
  void ActivateMissionSections();
  void DeactivateMissions();
  [[nodiscard]] std::vector<std::string> GetUnCompleteMissions() const;
  [[nodiscard]] const std::vector<MissionOnPlayData>& GetMissions() const noexcept { return MissionOnPlay; }
  [[nodiscard]] std::string SpriteOf(MissionType type, Person::MemberColor color) const;

  // Reports that reach a manager when the scene has one; `RoundFinished` is false without one.
  static void Report(engine::Vec3 position, MissionType missionType);
  static void Report(engine::Vec3 position, MissionType missionType, Person::MemberColor color);
  [[nodiscard]] static bool RoundFinished() noexcept { return Instance() && Instance()->RoundIsFinished; }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  template <typename Match, typename Step>
  void Count(engine::Vec3 position, Match matches, Step step);
  engine::Routine ActivateSectionsRoutine();

  static inline engine::Ref<MissionManager> _instance;
  std::vector<const engine::Template*> _owedObjects;
};

}  // namespace Managers::Mission
