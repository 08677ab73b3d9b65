#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Localization.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ui.h"
#include "screens/CanvasController.h"

namespace Managers::Canvases {

// The settings screen: music, sound effects, vibration, the colour-vision filter and the language.
// Every switch acts at once; confirm stores them, flushes the preferences and reports the changed
// switches. During a level it also offers the way home, which abandons the level.
class SettingsCanvasController : public CanvasController {
 public:
  std::string soundOnSprite = "sound_on";
  std::string soundOffSprite = "sound_off";
  std::string vibrationOnSprite = "vibration_on";    // nothing reads it
  std::string vibrationOffSprite = "vibration_off";  // nothing reads it
  std::string musicOnSprite = "music_on";
  std::string musicOffSprite = "music_off";
  engine::SceneObject* homeButton = nullptr;
  engine::UiText* colorText = nullptr;
  engine::UiText* languageText = nullptr;
  engine::UiImage* soundImage = nullptr;
  engine::UiImage* vibrationImage = nullptr;
  engine::UiImage* musicImage = nullptr;

  void CloseButtonPress();
  void ConfirmButtonPress();
  void MusicButtonPress();
  void SoundButtonPress();
  void VibrationButtonPress();
  void ColorButtonPress();
  void ColorTestButtonPress();
  void LanguageButtonPress();
  void ReturnMainMenuButtonPress();

  void UpdateUI();
  void SetData();
  void RevertData();

  // The switches as the screen shows them now (they may differ from the stored preferences until
  // confirm).
  [[nodiscard]] bool MusicOnInstant() const noexcept { return _isMusicOnInstant; }
  [[nodiscard]] bool SoundOnInstant() const noexcept { return _isSoundOnInstant; }
  [[nodiscard]] bool VibrationOnInstant() const noexcept { return _isVibrationOnInstant; }
  [[nodiscard]] int ColorNumberInstant() const noexcept { return _colorNumberInstant; }
  [[nodiscard]] const std::string& LanguageInstant() const noexcept { return _languageInstant; }
  [[nodiscard]] bool IsValueChanged() const noexcept { return _isValueChanged; }

  // The label of the language button for a locale code: the language's own name for itself, from
  // the language tables ("language.tr", "language.en").
  [[nodiscard]] static std::string LanguageName(std::string_view code) {
    return code == "tr" ? engine::Localization::TextOr("language.tr", "TÜRKÇE")
                        : engine::Localization::TextOr("language.en", "ENGLISH");
  }
  // The colour mode after `colorNumber`: 0 to 8, then 0 again.
  [[nodiscard]] static int NextColorNumber(int colorNumber) noexcept;

 protected:
  void SpecialEnabling() override;
  void SpecialDisabling() override {}

 private:
  bool _isMusicOn = true;
  bool _isVibrationOn = true;
  bool _isSoundOn = true;
  int _colorNumber = 0;
  std::string _language = "en";
  bool _isMusicOnInstant = true;
  bool _isVibrationOnInstant = true;
  bool _isSoundOnInstant = true;
  int _colorNumberInstant = 0;
  std::string _languageInstant = "en";
  bool _isValueChanged = false;
};

}  // namespace Managers::Canvases
