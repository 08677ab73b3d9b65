#pragma once

#include <vector>

#include "gameplay/level/RoundData.h"
#include "platform/engine/Component.h"

namespace Managers {
class Chair;
namespace Pools {
class MemberControllerPool;
}
}  // namespace Managers
namespace Person {
class MemberController;
}

namespace Managers::Level {

// Turns a round asset into a seated board: clears the old stadium, has the builder make the
// round's rows, and seats a member on each playable chair, at random from the round's groups or
// cell by cell from its arrangement, then marks the frozen members and honey chairs.
class LevelCreator : public engine::Component {
 public:
  Pools::MemberControllerPool* memberControllerPool = nullptr;

  std::vector<Person::MemberController*> CreateLevel(const RoundData& roundLevelData);
  std::vector<Person::MemberController*> SetMembersToChair(const std::vector<Chair*>& fullChairs);
  std::vector<Person::MemberController*> SetMembersToChair(const std::vector<Chair*>& fullChairs,
                                                           const std::vector<RoundMemberData>& arrangement);
  void SetStatsAndTypes(Chair& chair, Person::MemberController& memberController, int counter);

 private:
  [[nodiscard]] Person::MemberController* PullController() const;
  // Seats a member of `entry` on the chair with the controller; a template that makes no member
  // gives the controller back.
  bool Seat(Chair& chair, Person::MemberController* controller, const RoundMemberData& entry, int chairNumber,
            std::vector<Person::MemberController*>& seated);

  const RoundData* _round = nullptr;
};

}  // namespace Managers::Level
