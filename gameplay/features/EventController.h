#pragma once

#include <string>

#include "gameplay/features/EventData.h"
#include "platform/engine/Component.h"

namespace Managers::LevelEvent {

// A level event: what selections, unselections, matches and mismatches do in a round. It adds its
// handlers to EventManager's hooks when the round's members sit and removes exactly those at the
// round's end.
class EventController : public engine::Component {
 public:
  std::string eventStartText;

  virtual void ExecuteEvent(const EventData* thisEventData) = 0;
  virtual void StopEvent() = 0;
};

}  // namespace Managers::LevelEvent
