#pragma once

#include <vector>

#include "gameplay/level/RoundMemberDataList.h"
#include "gameplay/members/MemberStat.h"
#include "gameplay/members/MemberType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace Managers {
class Chair;
}
namespace Person {
class MemberController;
}

namespace Managers::Level {

// After members leave their seats, lets the members above slide down their columns, puts the
// goal objects the missions ask for on free top seats, and drops new members into the rest.
class MemberFiller : public engine::Component {
 public:
  struct RandomMemberData {
    int index = 0;
    int weight = 0;
  };
  struct FillMemberChairData {
    int columnNumber = 0;
    Chair* chair = nullptr;
  };
  struct MemberDataWithStepCounter {
    Person::MemberController* memberController = nullptr;
    int step = 0;
  };

  [[nodiscard]] static MemberFiller* Instance() noexcept { return _instance.Get(); }

  std::vector<Person::MemberStat> staticMemberStat;
  std::vector<Person::MemberType> staticMemberType;
  std::vector<std::vector<Chair*>> columnChairs;
  std::vector<engine::Vec3> columnMemberSpawnPoints;
  std::vector<RoundMemberDataList> allMemberTemplatesInRound;
  int topWieght = 0;

  // Builds the column model of the round just built, and its group weights.
  void CacheData();
  // One refill pass; the caller waits for it.
  [[nodiscard]] engine::Routine UpdateMemberPositions();
  [[nodiscard]] engine::Routine FillMembers();
  // The free seats a drop from above can reach, column by column, low to high.
  [[nodiscard]] std::vector<FillMemberChairData> GetTopEmptyChairs() const;
  void SpawnSpecialObject(const engine::Template& instantiatingObject, int id);
  [[nodiscard]] int GetTopEmptyChairsCount() const { return static_cast<int>(GetTopEmptyChairs().size()); }
  void ShuffleMembers() {}

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<MemberFiller> _instance;
  std::vector<RandomMemberData> _randomMemberData;
};

}  // namespace Managers::Level
