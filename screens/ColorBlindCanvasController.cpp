/*
 * Lets the player step through the colour-vision modes, each applied and stored by CVDFilter at
 * the press, so closing has nothing left to save. Opening starts from the stored mode, and closing
 * by either button leads to the settings screen through SpecialDisabling.
 */
#include "screens/ColorBlindCanvasController.h"

#include <string>

#include "core/prefs/PlayerPrefSetting.h"
#include "platform/engine/SceneObject.h"
#include "screens/CVDFilter.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"
#include "screens/SettingsCanvasController.h"

namespace Managers::Canvases {
namespace {

void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ColorBlindCanvasController::SpecialEnabling() {
  _colorNumber = PlayerPrefSetting::ColorBlindMode();
  // After PrepareFromSettings the flag is false, so the test picture shows at once; the first
  // frame appears only when SetData passed true.
  SetActive(_isFirstOpen ? firstFrame : testFrame, true);
  UpdateUI();
}

void ColorBlindCanvasController::SpecialDisabling() {
  // Both frames are hidden, whichever was showing, so the next opening starts with just the one it
  // picks.
  SetActive(firstFrame, false);
  SetActive(testFrame, false);
  // This screen already counts as closed, so the switch only opens the settings screen.
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::Settings});
}

void ColorBlindCanvasController::UpdateUI() {
  if (colorText) colorText->text = CVDFilter::ShownName(_colorNumber);
}

void ColorBlindCanvasController::ColorButtonPress() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  _colorNumber = SettingsCanvasController::NextColorNumber(_colorNumber);
  // The new mode takes effect before the label changes, so the player sees the test picture
  // through it straight away.
  if (auto* filter = CVDFilter::Instance()) filter->ChangeProfile(_colorNumber);
  UpdateUI();
}

void ColorBlindCanvasController::ColorTestButtonPress() {
  SetActive(firstFrame, false);
  SetActive(testFrame, true);
}

// Closing runs SpecialDisabling, which opens the settings screen, so no switch is asked for here.
void ColorBlindCanvasController::ConfirmButtonPress() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (auto* canvases = CanvasManager::Instance()) canvases->CloseCanvas(*this);
}

void ColorBlindCanvasController::ContinueButtonPress() {
  if (auto* canvases = CanvasManager::Instance()) canvases->CloseCanvas(*this);
}

}  // namespace Managers::Canvases
