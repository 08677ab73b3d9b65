#pragma once

#include <glm/vec2.hpp>

#include "gameplay/features/MissionType.h"
#include "gameplay/members/MemberColor.h"

namespace engine {
class Random;
}

namespace Managers::Mission {

class MissionSection;

// Spawn weights handed to a spawning goal; nothing reads them.
struct SpawnChance {
  int oneSpawnWeight = 100;
  int twoSpawnWeight = 100;
  int threeSpawnWeight = 100;
  [[nodiscard]] int TopChance() const noexcept { return oneSpawnWeight + twoSpawnWeight + threeSpawnWeight; }
};

// A goal of the running round: what is still needed, the slot that shows it, and when its next
// goal object may drop in.
class MissionOnPlayData {
 public:
  // Kiss, Ice and Honey: no spawning.
  MissionOnPlayData(MissionType missionType, int counter, MissionSection* section);
  // Egg, Coal, Box and Pearl: the first countdown is drawn from [x, y), and each later one, from
  // the game's play stream.
  MissionOnPlayData(engine::Random& random, MissionType missionType, int counter, int topSpawnCount,
                    glm::ivec2 spawnValues, MissionSection* section, SpawnChance spawnChance);
  // Heart: the same, for one colour.
  MissionOnPlayData(engine::Random& random, MissionType missionType, int counter, int topSpawnCount,
                    glm::ivec2 spawnValues, MissionSection* section, SpawnChance spawnChance,
                    Person::MemberColor color);

  [[nodiscard]] MissionType GetMissionType() const noexcept { return _missionType; }
  [[nodiscard]] int Counter() const noexcept { return _counter; }
  [[nodiscard]] bool IsFinished() const noexcept { return _isFinished; }
  [[nodiscard]] Person::MemberColor Color() const noexcept { return _color; }
  [[nodiscard]] MissionSection* GetMissionSection() const noexcept { return _missionSection; }
  [[nodiscard]] int TopSpawnCount() const noexcept { return _topSpawnCount; }
  [[nodiscard]] int SpawnCounter() const noexcept { return _spawnCounter; }

  void Progressing();
  void Progressing(int value);
  void CheckForComplete();
  // Counts the removed members down; true when a goal object is due now.
  [[nodiscard]] bool CheckForSpawning(int kissedMemberCount);

 private:
  engine::Random* _random = nullptr;  // set for the goals that spawn
  MissionType _missionType;
  int _counter;
  int _topSpawnCount = 0;
  int _spawnCounter = 0;
  glm::ivec2 _spawnValues{0, 0};
  MissionSection* _missionSection = nullptr;
  bool _isFinished = false;
  Person::MemberColor _color = Person::MemberColor::Colorless;
  SpawnChance _spawnChance;
};

}  // namespace Managers::Mission
