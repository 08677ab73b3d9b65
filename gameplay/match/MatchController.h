#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Person {
class MemberController;
}
namespace Managers::Level {
class MemberFiller;
}

namespace Managers {

class Chair;
class MonitorKissController;

// Turns picks into attempts: fills the two selection slots and, when both are full, runs the
// match routine (the cascades, love, kiss report, combo and refill) or the mismatch.
class MatchController : public engine::Component {
 public:
  Level::MemberFiller* memberFiller = nullptr;
  MonitorKissController* monitorKissController = nullptr;

  void TryToBeSelected(Person::MemberController* member);
  void UnSelect(Chair* chair);
  [[nodiscard]] engine::Routine Matching();
  // Stops the match routine and the cascade it waits for.
  void ResetRoutines() { StopAllRoutines(); }

 private:
  static void LoveStep();
};

}  // namespace Managers
