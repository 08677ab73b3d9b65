#include "gameplay/features/MissionOnPlayData.h"

#include <algorithm>

#include "platform/engine/Random.h"

namespace Managers::Mission {

MissionOnPlayData::MissionOnPlayData(MissionType missionType, int counter)
    : _missionType(missionType), _counter(counter) {}

MissionOnPlayData::MissionOnPlayData(MissionType missionType, int counter, int topSpawnCount, glm::ivec2 spawnValues)
    : _missionType(missionType),
      _counter(counter),
      _topSpawnCount(topSpawnCount),
      _spawnCounter(engine::Random::Shared().Range(spawnValues.x, spawnValues.y)),
      _spawnValues(spawnValues) {}

MissionOnPlayData::MissionOnPlayData(MissionType missionType, int counter, int topSpawnCount, glm::ivec2 spawnValues,
                                     Person::MemberColor color)
    : MissionOnPlayData(missionType, counter, topSpawnCount, spawnValues) {
  _color = color;
}

void MissionOnPlayData::Progressing() {
  --_counter;
  CheckForComplete();
}

void MissionOnPlayData::Progressing(int value) {
  _counter = std::max(0, _counter - value);
  CheckForComplete();
}

void MissionOnPlayData::CheckForComplete() {
  if (_counter <= 0) _isFinished = true;
}

}  // namespace Managers::Mission
