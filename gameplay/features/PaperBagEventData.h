#pragma once

#include <string>
#include <vector>

#include "gameplay/features/EventData.h"

namespace Managers::LevelEvent {

// The paper-bag event: every member seated at a round start gets a bag, picked at random from
// these object templates (at least one).
class PaperBagEventData final : public EventData {
 public:
  using EventData::EventData;

  std::vector<std::string> paperBags;
};

}  // namespace Managers::LevelEvent
