/*
 * Maps each setting to one key of the current preference store, which is looked up again on every
 * access, so no value is cached here. Booleans go through GetBool and SetBool, while integers and
 * strings pass through unchecked. The "newDataManager" marker alone takes a longer path: its raw
 * entry is inspected first, because the save loader decides from it whether the player's save is
 * kept.
 */
#include "core/prefs/PlayerPrefSetting.h"

#include <charconv>
#include <optional>
#include <string>
#include <variant>

#include "core/ManagersExtension.h"
#include "core/prefs/PlayerPrefStore.h"

namespace Managers {
namespace {

const std::string kMusic = "music";
const std::string kSound = "sound";
const std::string kVibration = "vibration";
const std::string kColorBlind = "colorblind";
const std::string kNewDataManager = "newDataManager";
const std::string kQuitting = "quitting";
const std::string kLanguage = "language";
const std::string kKissCount = "kissCount";
const std::string kGold = "gold";
const std::string kLastPlayTime = "lastPlayTime";

storage::PreferenceStore& Store() { return PlayerPrefStore(); }

bool GetBool(const std::string& key) { return Extension::ToBool(Store().GetInt(key)); }
void SetBool(const std::string& key, bool value) { Store().SetInt(key, Extension::ToInt(value)); }

// "newDataManager" as a hand-edited file may hold it: as text, and then maybe a number.
struct MarkerText {
  // False both for a missing key and for a value of another type; true with no number means text
  // that is not an integer.
  bool isText = false;
  std::optional<int> number;
};

MarkerText ReadMarkerText() {
  const auto& entries = Store().Entries();
  const auto found = entries.find(kNewDataManager);
  // The type is tested before std::get, which would throw on an entry that holds no string.
  if (found == entries.end() || !std::holds_alternative<std::string>(found->second)) return {};
  const std::string& text = std::get<std::string>(found->second);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be the number: "1" gives 1, while "1x" stops early and " 1" or a value
  // too large for int is an error. Those count as text without a number.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {true, std::nullopt};
  return {true, number};
}

}  // namespace

bool PlayerPrefSetting::IsMusicOn() { return GetBool(kMusic); }
void PlayerPrefSetting::SetIsMusicOn(bool value) { SetBool(kMusic, value); }
bool PlayerPrefSetting::IsSoundOn() { return GetBool(kSound); }
void PlayerPrefSetting::SetIsSoundOn(bool value) { SetBool(kSound, value); }
bool PlayerPrefSetting::IsVibrationOn() { return GetBool(kVibration); }
void PlayerPrefSetting::SetIsVibrationOn(bool value) { SetBool(kVibration, value); }

int PlayerPrefSetting::ColorBlindMode() { return Store().GetInt(kColorBlind); }
void PlayerPrefSetting::SetColorBlindMode(int value) { Store().SetInt(kColorBlind, value); }

int PlayerPrefSetting::IsNewDataManager() {
  // A hand-edited file may hold "1"; reading that as 0 would discard the player's save.
  if (const MarkerText text = ReadMarkerText(); text.isText) return text.number.value_or(0);
  return Store().GetInt(kNewDataManager);
}
// A marker that was on file but could not be read, or is text that holds no number, is no sign
// of a fresh install.
bool PlayerPrefSetting::IsNewDataManagerLost() {
  const MarkerText text = ReadMarkerText();
  // The text "abc" reads 0 in IsNewDataManager but gives true here, so the loader does not take it
  // for a fresh install. The text "0" does hold a number, so it gives true only if the store lost
  // the key on load.
  return Store().LostOnLoad(kNewDataManager) || (text.isText && !text.number);
}
// DeleteDataBase calls this after wiping the preferences; in the other order the marker would be
// wiped too, and the next load would read 0 and discard the save.
void PlayerPrefSetting::SetIsNewDataManager(int value) { Store().SetInt(kNewDataManager, value); }

bool PlayerPrefSetting::QuitWhilePlaying() { return GetBool(kQuitting); }
void PlayerPrefSetting::SetQuitWhilePlaying(bool value) { SetBool(kQuitting, value); }

std::string PlayerPrefSetting::Language() { return Store().GetString(kLanguage); }
void PlayerPrefSetting::SetLanguage(const std::string& value) { Store().SetString(kLanguage, value); }

int PlayerPrefSetting::TopKissCountCollected() { return Store().GetInt(kKissCount); }
void PlayerPrefSetting::SetTopKissCountCollected(int value) { Store().SetInt(kKissCount, value); }
int PlayerPrefSetting::GoldCollected() { return Store().GetInt(kGold); }
void PlayerPrefSetting::SetGoldCollected(int value) { Store().SetInt(kGold, value); }

std::string PlayerPrefSetting::LastPlayTime() { return Store().GetString(kLastPlayTime); }
void PlayerPrefSetting::SetLastPlayTime(const std::string& value) { Store().SetString(kLastPlayTime, value); }
// Tells a missing time from one stored as "", which LastPlayTime returns alike.
bool PlayerPrefSetting::LastPlayTimeHas() { return Store().HasKey(kLastPlayTime); }

}  // namespace Managers
