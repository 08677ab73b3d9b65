/*
 * Gives typed access to single preferences, each under its own key in the store that Store()
 * returns, with booleans passing through an integer form. The setters differ in when they save:
 * the quit and first-play flags are flushed at once, while the others change the store and leave
 * saving to a later call.
 */
#include "core/prefs/PlayerPrefData.h"

#include <string>
#include <string_view>

#include "core/ManagersExtension.h"
#include "core/prefs/PlayerPrefKey.h"
#include "core/prefs/PlayerPrefStore.h"

namespace {

using Managers::Extension;

storage::PreferenceStore& Store() { return Managers::PlayerPrefStore(); }

bool GetBool(std::string_view key) { return Extension::ToBool(Store().GetInt(std::string(key))); }
void SetBool(std::string_view key, bool value) { Store().SetInt(std::string(key), Extension::ToInt(value)); }
// The cast drops the result, so callers of the flushing setters are not told when a write fails.
void Flush() { static_cast<void>(Store().Save()); }  // a failure is logged by the store

}  // namespace

bool PlayerPrefData::QUIT_WHILE_PLAYING() { return GetBool(PlayerPrefKey::QUIT_WHILE_PLAYING); }
void PlayerPrefData::SetQUIT_WHILE_PLAYING(bool value) {
  SetBool(PlayerPrefKey::QUIT_WHILE_PLAYING, value);
  // Flushed at once, so the flag does not depend on a later save before the program ends.
  Flush();
}

bool PlayerPrefData::IS_IT_FIRST_PLAY() {
  // The key test tells "never stored" apart from a stored false. On the first read the flag is
  // written as true and flushed, so this getter can itself write. It goes on giving true until the
  // setter stores false.
  if (!Store().HasKey(std::string(PlayerPrefKey::IS_IT_FIRST_PLAY))) {
    SetBool(PlayerPrefKey::IS_IT_FIRST_PLAY, true);
    Flush();
  }
  return GetBool(PlayerPrefKey::IS_IT_FIRST_PLAY);
}
void PlayerPrefData::SetIS_IT_FIRST_PLAY(bool value) {
  SetBool(PlayerPrefKey::IS_IT_FIRST_PLAY, value);
  Flush();
}

int PlayerPrefData::LAST_ENTERED_LEVEL() { return Store().GetInt(std::string(PlayerPrefKey::LAST_ENTERED_LEVEL)); }
// No flush here: a caller that needs the level written at once has to have the store saved itself.
void PlayerPrefData::SetLAST_ENTERED_LEVEL(int value) {
  Store().SetInt(std::string(PlayerPrefKey::LAST_ENTERED_LEVEL), value);
}
int PlayerPrefData::LAST_ENTERED_EVENT_LEVEL() {
  return Store().GetInt(std::string(PlayerPrefKey::LAST_ENTERED_EVENT_LEVEL));
}
void PlayerPrefData::SetLAST_ENTERED_EVENT_LEVEL(int value) {
  Store().SetInt(std::string(PlayerPrefKey::LAST_ENTERED_EVENT_LEVEL), value);
}

// This flag and those below it are also set without a flush, so a change may be lost if the
// program ends before the store is saved.
bool PlayerPrefData::POWERUP_MOUTH_UNLOCK_ANIMATION() { return GetBool(PlayerPrefKey::POWERUP_MOUTH_UNLOCK_ANIMATION); }
void PlayerPrefData::SetPOWERUP_MOUTH_UNLOCK_ANIMATION(bool value) {
  SetBool(PlayerPrefKey::POWERUP_MOUTH_UNLOCK_ANIMATION, value);
}
bool PlayerPrefData::POWERUP_PAN_UNLOCK_ANIMATION() { return GetBool(PlayerPrefKey::POWERUP_PAN_UNLOCK_ANIMATION); }
void PlayerPrefData::SetPOWERUP_PAN_UNLOCK_ANIMATION(bool value) {
  SetBool(PlayerPrefKey::POWERUP_PAN_UNLOCK_ANIMATION, value);
}
bool PlayerPrefData::POWERUP_HAT_UNLOCK_ANIMATION() { return GetBool(PlayerPrefKey::POWERUP_HAT_UNLOCK_ANIMATION); }
void PlayerPrefData::SetPOWERUP_HAT_UNLOCK_ANIMATION(bool value) {
  SetBool(PlayerPrefKey::POWERUP_HAT_UNLOCK_ANIMATION, value);
}
bool PlayerPrefData::MOVIE_START_ANIMATED() { return GetBool(PlayerPrefKey::MOVIE_START_ANIMATED); }
void PlayerPrefData::SetMOVIE_START_ANIMATED(bool value) { SetBool(PlayerPrefKey::MOVIE_START_ANIMATED, value); }
bool PlayerPrefData::MOVIE_END_ANIMATED() { return GetBool(PlayerPrefKey::MOVIE_END_ANIMATED); }
void PlayerPrefData::SetMOVIE_END_ANIMATED(bool value) { SetBool(PlayerPrefKey::MOVIE_END_ANIMATED, value); }
