#pragma once

#include <string>
#include <vector>

#include "gameplay/features/EventController.h"
#include "gameplay/features/EventData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace Managers {
class Chair;
class MatchController;
}  // namespace Managers
namespace Person {
class MemberController;
}

namespace Managers::LevelEvent {

// The level-event frame: every selection, unselection, match and mismatch is announced through
// these hooks, and the round's event controller decides what they do. Hooks carrying the two picks
// pass them as (second pick, first pick).
class EventManager : public engine::Component {
 public:
  [[nodiscard]] static EventManager* Instance() noexcept { return _instance.Get(); }

  static inline engine::StaticHook<> AfterMembersSit;
  static inline engine::StaticHook<Person::MemberController*> OnMemberSelect;
  static inline engine::StaticHook<Managers::Chair*> OnUnSelection;
  static inline engine::StaticHook<Person::MemberController*, Person::MemberController*> OnUnMatch;
  static inline engine::StaticHook<Person::MemberController*, Person::MemberController*> OnMatch;

  // Index 0 the default controller, index 1 the paper-bag controller.
  std::vector<EventController*> events;
  MatchController* matchController = nullptr;

  // Chooses the round's controller; returns its start text.
  std::string SetEventData(const EventData* eventData);
  void ExecuteEvent();
  void EndEvent();
  [[nodiscard]] EventController* EventOnPlay() const noexcept { return _eventOnPlay; }
  [[nodiscard]] const EventData* EventDataOnPlay() const noexcept { return _eventDataOnPlay; }

  void DefaultOnSelection(Person::MemberController* member);
  void DefaultOnUnSelection(Managers::Chair* chair);
  void DefaultOnMatching();
  [[nodiscard]] engine::Routine DefaultOnUnMatching(Person::MemberController* member1,
                                                    Person::MemberController* member2);

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<EventManager> _instance;
  EventController* _eventOnPlay = nullptr;
  const EventData* _eventDataOnPlay = nullptr;
};

}  // namespace Managers::LevelEvent
