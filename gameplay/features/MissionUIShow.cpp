#include "gameplay/features/MissionUIShow.h"

namespace Managers::Mission {

const int MissionUIShow::Trigger = engine::Animator::StringToHash("trigger");

void MissionUIShow::SetData(const std::string& sprite, const std::string& text) {
  if (missionImage) missionImage->sprite = sprite;
  if (missionText) missionText->text = text;
}

void MissionUIShow::TriggerAnimation() {
  if (animator) animator->SetTrigger(Trigger);
}

}  // namespace Managers::Mission
