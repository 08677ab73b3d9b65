#pragma once

#include <array>
#include <string>
#include <vector>

#include "gameplay/EnumNames.h"
#include "gameplay/members/MemberColor.h"

namespace Managers::Level {

// The scene tuning values that content is checked against: the stadium builder's layout, the
// pool stocks, the goal slots and goal objects, the cupid and chick templates and the stage list.
struct ContentTuning {
  // ChairManager
  int maxChairOnRow = 12;
  float columnZDistance = 1.0f;
  float columnYDistance = 0.5f;
  float chairDistanceBetweenSameColumn = 1.0f;
  // ChairPool and MemberControllerPool stock sizes
  int fullChairs = 60;
  int emptyChairs = 180;
  int pooledMemberControllers = 60;
  // MissionManager
  int missionSections = 4;
  std::string eggObject;
  std::string coalObject;
  std::string boxObject;
  std::string pearlObject;
  std::array<std::string, EnumCount<Person::MemberColor>()> heartObjects;  // by colour
  // LevelManager
  std::string cupidCharacter;
  std::string chick;
  // GameManager: the stage files in play order, by name under stages/.
  std::vector<std::string> stages;
};

}  // namespace Managers::Level
