/*
 * Keeps two copies of the settings: the values found when the screen opens, and the instant values
 * that its buttons change and UpdateUI draws. A setting button updates its instant value, passes
 * it to the manager concerned and redraws. Music, sound, vibration and language are also stored at
 * the press, while the colour mode waits for SetData. SetData compares the two copies to report
 * changes, and RevertData sends the opening values back to the managers. Managers are looked up at
 * each use and skipped when absent.
 */
#include "screens/SettingsCanvasController.h"

#include "core/prefs/PlayerPrefSetting.h"
#include "gameplay/board/EffectManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/RoundController.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/PreferenceStore.h"
#include "screens/CVDFilter.h"
#include "screens/CanvasManager.h"
#include "screens/ColorBlindCanvasController.h"
#include "screens/InGameCanvasController.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"
#include "services/AnalyticsManager.h"

namespace Managers::Canvases {
namespace {

void Click() { Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1); }

const char* OnOff(bool on) { return on ? "on" : "off"; }

// Compares with the value at opening, not with the last press: a switch turned off and on again
// reports nothing.
void ReportIfChanged(const char* property, bool atOpening, bool now) {
  if (atOpening == now) return;
  if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->SetAUserProperty(property, OnOff(now));
}

// The result of Save is dropped on purpose, as the cast shows; with no current store nothing
// happens.
void FlushPreferences() {
  if (auto* store = storage::PreferenceStore::Current()) static_cast<void>(store->Save());
}

}  // namespace

int SettingsCanvasController::NextColorNumber(int colorNumber) noexcept {
  // With the modes 0 to 8, 7 gives 8, while 8 gives 9, which is past the last mode and becomes 0.
  // A stored number that is too high, such as 12, also goes to 0.
  return colorNumber + 1 > CVDFilter::kColorTypeCount - 1 ? 0 : colorNumber + 1;
}

void SettingsCanvasController::SpecialEnabling() {
  auto* level = Level::LevelManager::Instance();
  // The way home shows only while the level manager holds members; without a manager, or with an
  // empty list, the button is hidden.
  if (homeButton) homeButton->SetActive(level && !level->MemberControllers().empty());
  _isValueChanged = false;
  _language = engine::Localization::SelectedLocaleCode();
  _isMusicOn = PlayerPrefSetting::IsMusicOn();
  _isSoundOn = PlayerPrefSetting::IsSoundOn();
  _isVibrationOn = PlayerPrefSetting::IsVibrationOn();
  _colorNumber = PlayerPrefSetting::ColorBlindMode();
  // Both copies must start equal, or SetData would report switches that nobody touched. UpdateUI
  // reads the instant copy, so it has to come after these lines.
  _languageInstant = _language;
  _isMusicOnInstant = _isMusicOn;
  _isSoundOnInstant = _isSoundOn;
  _isVibrationOnInstant = _isVibrationOn;
  _colorNumberInstant = _colorNumber;
  UpdateUI();
}

void SettingsCanvasController::UpdateUI() {
  if (soundImage) soundImage->sprite = _isSoundOnInstant ? soundOnSprite : soundOffSprite;
  // Vibration has no second picture in use: the same image is drawn at full opacity when on and at
  // half when off.
  if (vibrationImage) vibrationImage->color = {1, 1, 1, _isVibrationOnInstant ? 1.0f : 0.5f};
  if (musicImage) musicImage->sprite = _isMusicOnInstant ? musicOnSprite : musicOffSprite;
  // The mode comes from the preferences, which are outside input: a number that names no mode
  // shows as "Default".
  if (colorText) colorText->text = CVDFilter::ShownName(_colorNumberInstant);
  if (languageText) languageText->text = LanguageName(_languageInstant);
}

void SettingsCanvasController::MusicButtonPress() {
  Click();
  _isValueChanged = true;
  _isMusicOnInstant = !_isMusicOnInstant;
  if (auto* music = Sound::PlaylistManager::Instance()) music->SetVolume(_isMusicOnInstant);
  PlayerPrefSetting::SetIsMusicOn(_isMusicOnInstant);
  UpdateUI();
}

void SettingsCanvasController::SoundButtonPress() {
  Click();
  _isValueChanged = true;
  _isSoundOnInstant = !_isSoundOnInstant;
  if (auto* sfx = Sound::SFXManager::Instance()) sfx->SetVolume(_isSoundOnInstant);
  PlayerPrefSetting::SetIsSoundOn(_isSoundOnInstant);
  UpdateUI();
}

void SettingsCanvasController::VibrationButtonPress() {
  Click();
  _isValueChanged = true;
  _isVibrationOnInstant = !_isVibrationOnInstant;
  if (auto* effects = EffectManager::Instance()) effects->SetVibration(_isVibrationOnInstant);
  PlayerPrefSetting::SetIsVibrationOn(_isVibrationOnInstant);
  UpdateUI();
}

void SettingsCanvasController::ColorButtonPress() {
  Click();
  _isValueChanged = true;
  // Stepping on from the instant value lets repeated presses walk through all the modes. The new
  // mode is previewed through the filter here and written to the preferences in SetData.
  _colorNumberInstant = NextColorNumber(_colorNumberInstant);
  if (auto* filter = CVDFilter::Instance()) filter->ChangeProfile(_colorNumberInstant);
  UpdateUI();
}

void SettingsCanvasController::LanguageButtonPress() {
  Click();
  _isValueChanged = true;
  // Any code other than "tr" switches to "tr", so a locale such as "de" goes to Turkish first and
  // to English on the next press.
  _languageInstant = _languageInstant == "tr" ? "en" : "tr";
  // The locales list English first and Turkish second; with fewer, the selection stays.
  if (!engine::Localization::SelectLocale(_languageInstant == "tr" ? 1 : 0))
    engine::Log::Warning("SettingsCanvasController: no locale for '" + _languageInstant + "'");
  PlayerPrefSetting::SetLanguage(_languageInstant);
  engine::Log::Info(PlayerPrefSetting::Language());
  // Follows SelectLocale so that the scene is handled with the new selection, and precedes
  // UpdateUI, which looks up the language label again.
  engine::Localization::Apply(GetWorld());
  UpdateUI();
}

void SettingsCanvasController::ColorTestButtonPress() {
  Click();
  auto* canvases = CanvasManager::Instance();
  if (!canvases) return;
  // The colour-blind screen is prepared before it is activated, so that it already knows it was
  // opened from the settings.
  if (canvases->colorBlindCanvasController) canvases->colorBlindCanvasController->PrepareFromSettings();
  // The return screen stays the one the settings screen was opened from.
  canvases->ActivateCanvases({CanvasType::ColorBlind});
}

void SettingsCanvasController::ConfirmButtonPress() {
  Click();
  // Must run before the flush: SetData writes the colour mode, which would otherwise miss this
  // save.
  SetData();
  FlushPreferences();
  if (auto* canvases = CanvasManager::Instance()) {
    canvases->OpenBeforeCanvas();
    canvases->CloseCanvas(*this);
  }
}

void SettingsCanvasController::SetData() {
  // The flag says that a button was pressed, not that a value differs. Two presses of one switch
  // get past this line, and ReportIfChanged then filters them out.
  if (!_isValueChanged) return;
  ReportIfChanged("Music", _isMusicOn, _isMusicOnInstant);
  PlayerPrefSetting::SetIsMusicOn(_isMusicOnInstant);
  ReportIfChanged("Sound", _isSoundOn, _isSoundOnInstant);
  PlayerPrefSetting::SetIsSoundOn(_isSoundOnInstant);
  ReportIfChanged("Vibration", _isVibrationOn, _isVibrationOnInstant);
  PlayerPrefSetting::SetIsVibrationOn(_isVibrationOnInstant);
  PlayerPrefSetting::SetColorBlindMode(_colorNumberInstant);
}

void SettingsCanvasController::CloseButtonPress() {
  Click();
  if (auto* canvases = CanvasManager::Instance()) {
    canvases->OpenBeforeCanvas();
    canvases->CloseCanvas(*this);
  }
}

void SettingsCanvasController::RevertData() {
  // Without a press the managers still hold the opening values, so there is nothing to send back.
  // The values come from SpecialEnabling, which must have run for this opening.
  if (!_isValueChanged) return;
  if (auto* sfx = Sound::SFXManager::Instance()) sfx->SetVolume(_isSoundOn);
  if (auto* music = Sound::PlaylistManager::Instance()) music->SetVolume(_isMusicOn);
  if (auto* effects = EffectManager::Instance()) effects->SetVibration(_isVibrationOn);
  if (auto* filter = CVDFilter::Instance()) filter->ChangeProfile(_colorNumber);
}

void SettingsCanvasController::ReturnMainMenuButtonPress() {
  // The level is marked as not won before EndRound runs, so whatever the end of the round reads
  // from the level manager already counts this as a loss.
  if (auto* level = Level::LevelManager::Instance()) level->SetIsSuccess(false);
  Click();
  if (auto* round = Level::RoundController::Instance()) round->EndRound(false, true);
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::Stage});
  if (auto* inGame = CanvasManager::InGame()) inGame->ClearDestinationImages();
}

}  // namespace Managers::Canvases
