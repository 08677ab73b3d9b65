/*
 * Runs the two counters of a goal: what is still needed, and how many removed members remain
 * before its next object. Progressing lowers the first, passes the new number to the slot and lets
 * CheckForComplete mark the goal finished; CheckForSpawning works the second.
 */
#include "gameplay/features/MissionOnPlayData.h"

#include <algorithm>
#include <string>

#include "gameplay/features/MissionSection.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Managers::Mission {

MissionOnPlayData::MissionOnPlayData(MissionType missionType, int counter, MissionSection* section)
    : _missionType(missionType), _counter(counter), _missionSection(section) {}

MissionOnPlayData::MissionOnPlayData(engine::Random& random, MissionType missionType, int counter, int topSpawnCount,
                                     glm::ivec2 spawnValues, MissionSection* section, SpawnChance spawnChance)
    : _random(&random),
      _missionType(missionType),
      _counter(counter),
      _topSpawnCount(topSpawnCount),
      _spawnCounter(random.Range(spawnValues.x, spawnValues.y)),
      _spawnValues(spawnValues),
      _missionSection(section),
      _spawnChance(spawnChance) {}

MissionOnPlayData::MissionOnPlayData(engine::Random& random, MissionType missionType, int counter, int topSpawnCount,
                                     glm::ivec2 spawnValues, MissionSection* section, SpawnChance spawnChance,
                                     Person::MemberColor color)
    : MissionOnPlayData(random, missionType, counter, topSpawnCount, spawnValues, section, spawnChance) {
  _color = color;
}

void MissionOnPlayData::Progressing() {
  --_counter;
  if (_missionSection) _missionSection->UpdateSection(std::to_string(_counter));
  CheckForComplete();
}

// Clamped at 0, so an oversized value shows no negative number: 2 left and a value of 5 gives 0.
void MissionOnPlayData::Progressing(int value) {
  _counter = std::max(0, _counter - value);
  if (_missionSection) _missionSection->UpdateSection(std::to_string(_counter));
  CheckForComplete();
}

void MissionOnPlayData::CheckForComplete() {
  if (_counter > 0) return;
  _isFinished = true;
  if (_missionSection) _missionSection->Completing();
}

// Due only below zero, not at it: from 5, passes of 3 and 2 reach 0 and bring nothing, and one
// more member gives -1. The next countdown is drawn afresh with no overshoot carried over, and
// _topSpawnCount caps how many objects the goal can bring in all.
bool MissionOnPlayData::CheckForSpawning(int kissedMemberCount) {
  if (_missionType != MissionType::Egg && _missionType != MissionType::Heart && _missionType != MissionType::Coal)
    return false;
  _spawnCounter -= kissedMemberCount;
  if (_spawnCounter >= 0 || _topSpawnCount <= 0 || !_random) return false;
  if (_missionType == MissionType::Coal) engine::Log::Info(std::to_string(_spawnCounter));
  --_topSpawnCount;
  _spawnCounter = _random->Range(_spawnValues.x, _spawnValues.y);
  return true;
}

}  // namespace Managers::Mission
