#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Managers::Mission {

class MissionSection;

// Keeps the goal slots of the round in play in a row centred on this object, `spacing` apart
// (in its parent's units), so one goal stands in the middle of the monitor and four fill it.
// The slots with no goal this round keep their place.
class MissionSectionRow : public engine::Component {
 public:
  std::vector<MissionSection*> sections;  // goal k takes slot k
  float spacing = 1;

 protected:
  void OnLateFrame() override;
};

}  // namespace Managers::Mission
