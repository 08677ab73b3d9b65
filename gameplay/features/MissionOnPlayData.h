#pragma once

#include <glm/vec2.hpp>

#include "gameplay/features/MissionType.h"
#include "gameplay/members/MemberColor.h"

namespace Managers::Mission {

// A goal of the running round: what is still needed, and when its next goal object may drop in.
class MissionOnPlayData {
 public:
  // Kiss, Ice and Honey: no spawning.
  MissionOnPlayData(MissionType missionType, int counter);
  // Egg, Coal, Box and Pearl: the first countdown is drawn from [x, y).
  MissionOnPlayData(MissionType missionType, int counter, int topSpawnCount, glm::ivec2 spawnValues);
  // Heart: the same, for one colour.
  MissionOnPlayData(MissionType missionType, int counter, int topSpawnCount, glm::ivec2 spawnValues,
                    Person::MemberColor color);

  [[nodiscard]] MissionType GetMissionType() const noexcept { return _missionType; }
  [[nodiscard]] int Counter() const noexcept { return _counter; }
  [[nodiscard]] bool IsFinished() const noexcept { return _isFinished; }
  [[nodiscard]] Person::MemberColor Color() const noexcept { return _color; }
  [[nodiscard]] int TopSpawnCount() const noexcept { return _topSpawnCount; }
  [[nodiscard]] int SpawnCounter() const noexcept { return _spawnCounter; }

  void Progressing();
  void Progressing(int value);
  void CheckForComplete();

 private:
  MissionType _missionType;
  int _counter;
  int _topSpawnCount = 0;
  int _spawnCounter = 0;
  glm::ivec2 _spawnValues{0, 0};
  bool _isFinished = false;
  Person::MemberColor _color = Person::MemberColor::Colorless;
};

}  // namespace Managers::Mission
