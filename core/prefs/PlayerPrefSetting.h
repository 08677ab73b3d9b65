#pragma once

#include <string>

namespace Managers {

// The typed gateway to the preference keys the game uses. Booleans are kept as 1 or 0 and read
// true above 0; a missing integer reads 0 and a missing string "". Writes stay in the store's
// memory: the level start and the settings screen's confirm flush it.
class PlayerPrefSetting {
 public:
  PlayerPrefSetting() = delete;

  // "music": the music switch. Its absence marks the first launch.
  [[nodiscard]] static bool IsMusicOn();
  static void SetIsMusicOn(bool value);
  // "sound": the sound-effects switch.
  [[nodiscard]] static bool IsSoundOn();
  static void SetIsSoundOn(bool value);
  // "vibration": the haptics switch.
  [[nodiscard]] static bool IsVibrationOn();
  static void SetIsVibrationOn(bool value);
  // "colorblind": index of the colour-vision profile, 0 to 8.
  [[nodiscard]] static int ColorBlindMode();
  static void SetColorBlindMode(int value);
  // "newDataManager": while it reads 0 the save loader discards the save and every preference.
  // Stored as text, it reads as the number the text holds.
  [[nodiscard]] static int IsNewDataManager();
  static void SetIsNewDataManager(int value);
  // True when "newDataManager" reads 0 only because the preferences file, or its value there,
  // could not be read: that is no fresh install, and no reason to discard the save.
  [[nodiscard]] static bool IsNewDataManagerLost();
  // "quitting": a level is in progress; still set at start-up, it costs a life.
  [[nodiscard]] static bool QuitWhilePlaying();
  static void SetQuitWhilePlaying(bool value);
  // "language": "tr" or "en".
  [[nodiscard]] static std::string Language();
  static void SetLanguage(const std::string& value);
  // "kissCount", "gold", "lastPlayTime": kept for the key table; nothing reads them.
  [[nodiscard]] static int TopKissCountCollected();
  static void SetTopKissCountCollected(int value);
  [[nodiscard]] static int GoldCollected();
  static void SetGoldCollected(int value);
  [[nodiscard]] static std::string LastPlayTime();
  static void SetLastPlayTime(const std::string& value);
  [[nodiscard]] static bool LastPlayTimeHas();
};

}  // namespace Managers
