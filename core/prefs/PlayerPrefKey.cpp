/*
 * Builds the list of key texts by hand, copying each view into a string the caller owns. A
 * constant added to the class stays out of the list until it is added here too.
 */
#include "core/prefs/PlayerPrefKey.h"

std::vector<std::string> PlayerPrefKey::AllKey() {
  // TUTORIAL_STEP goes in as the bare text "TUTORIAL_STEP_", so a key that continues it with more
  // text does not equal this entry.
  return {std::string(DAILY_QUEST_COUNT),
          std::string(IS_IT_FIRST_PLAY),
          std::string(TURKEY_START_DOOR_IS_OPENED),
          std::string(COLOR_BLIND),
          std::string(LAST_ENTERED_LEVEL),
          std::string(MOVIE_START_ANIMATED),
          std::string(MOVIE_END_ANIMATED),
          std::string(TUTORIAL_START),
          std::string(TUTORIAL_STEP),
          std::string(TUTORIAL_FINISH),
          std::string(TUTORIAL_SKIPPED),
          std::string(GAME_OPEN_COUNT),
          std::string(POWERUP_MOUTH_UNLOCK_ANIMATION),
          std::string(POWERUP_PAN_UNLOCK_ANIMATION),
          std::string(POWERUP_HAT_UNLOCK_ANIMATION),
          std::string(SETTINGS_MUSIC),
          std::string(SETTINGS_SOUNDFX),
          std::string(SETTINGS_VIBRATION),
          std::string(SETTINGS_ENERGYSAVE),
          std::string(SELECTED_LOCALE),
          std::string(QUIT_WHILE_PLAYING),
          std::string(LAST_ENTERED_EVENT_LEVEL)};
}
