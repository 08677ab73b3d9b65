#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"

namespace Managers {
class Chair;
}
namespace Person {
class MemberController;
}

namespace Managers::LevelEvent {

// The level-event frame: taps reach the current event through these hooks.
class EventManager : public engine::Component {
 public:
  static inline engine::StaticHook<Person::MemberController*> OnMemberSelect;
  static inline engine::StaticHook<Managers::Chair*> OnUnSelection;
};

}  // namespace Managers::LevelEvent
