/*
 * Fills the goal card with an icon and a count and fires its animation; null parts are skipped.
 */
#include "gameplay/features/MissionUIShow.h"

#include "platform/engine/Assets.h"

namespace Managers::Mission {

const int MissionUIShow::Trigger = engine::Animator::StringToHash("trigger");

// A sprite without a catalogue entry keeps the colour already on the image.
void MissionUIShow::SetData(const std::string& sprite, const std::string& text) {
  if (missionImage) {
    missionImage->sprite = sprite;
    // A sprite of the catalogue brings its colour.
    if (const auto look = engine::Assets::FindMaterial("sprite:" + sprite)) missionImage->color = look->color;
  }
  if (missionText) missionText->text = text;
}

void MissionUIShow::TriggerAnimation() {
  if (animator) animator->SetTrigger(Trigger);
}

}  // namespace Managers::Mission
