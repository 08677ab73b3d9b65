#pragma once

#include "gameplay/features/EventController.h"

namespace Managers {
class Chair;
}
namespace Person {
class MemberController;
}

namespace Managers::LevelEvent {

// The event of levels without one: selections go straight to the match controller, matches and
// mismatches play the correct and wrong feedback.
class DefaultEventController : public EventController {
 public:
  void ExecuteEvent(const EventData* thisEventData) override;
  void StopEvent() override;

  void OnSelection(Person::MemberController* member);
  void OnUnSelection(Chair* chair);
  void OnMatch(Person::MemberController* second, Person::MemberController* first);
  void OnUnMatch(Person::MemberController* second, Person::MemberController* first);

 protected:
  void OnDestroy() override;
};

}  // namespace Managers::LevelEvent
