#pragma once

#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ui.h"

namespace Managers::Mission {

// The goal card shown at a round's start: the goal's icon and the count still needed.
class MissionUIShow : public engine::Component {
 public:
  engine::UiImage* missionImage = nullptr;
  engine::UiText* missionText = nullptr;
  engine::Animator* animator = nullptr;

  static const int Trigger;

  void SetData(const std::string& sprite, const std::string& text);
  void TriggerAnimation();
};

}  // namespace Managers::Mission
