/*
 * Drives one goal slot's icon, count text, tick and animator, skipping whichever of them is null.
 * A goal's slot is set once, has its text updated at each step and is completed last, which trades
 * the text for the tick.
 */
#include "gameplay/features/MissionSection.h"

#include "platform/engine/Assets.h"
#include "platform/engine/SceneObject.h"

namespace Managers::Mission {

const int MissionSection::Complete = engine::Animator::StringToHash("complete");
const int MissionSection::Deceased = engine::Animator::StringToHash("isDeceased");

namespace {

void Show(engine::Component* component, bool shown) {
  if (component) component->GetObject().SetActive(shown);
}

}  // namespace

void MissionSection::SetMissionToSection(const std::string& newImage, const std::string& newText) {
  if (newImage.empty()) {
    Show(missionImage, false);
    Show(missionText, false);
    // Setting a new sprite leaves the tick alone, so this branch is what removes the tick of a
    // finished goal.
    if (completeIndicatorObject) completeIndicatorObject->SetActive(false);
    return;
  }
  Show(missionImage, true);
  Show(missionText, true);
  _sprite = newImage;
  if (missionImage) {
    missionImage->sprite = newImage;
    const auto look = engine::Assets::FindMaterial("sprite:" + newImage);
    // Falls back to white so that the previous goal's tint does not linger.
    missionImage->color = look ? look->color : engine::Color{1, 1, 1, 1};
  }
  if (missionText) missionText->text = newText;
}

void MissionSection::UpdateSection(const std::string& newText) {
  if (goalAnimator) goalAnimator->SetTrigger(Deceased);
  if (missionText) missionText->text = newText;
}

void MissionSection::Completing() {
  if (completeIndicatorObject) completeIndicatorObject->SetActive(true);
  Show(missionText, false);
  if (goalAnimator) goalAnimator->SetTrigger(Complete);
}

}  // namespace Managers::Mission
