#pragma once

#include <string>
#include <string_view>
#include <vector>

// A table of preference key names from earlier features. The game reads none of them but
// TUTORIAL_SKIPPED, in an analytics call nothing makes; SETTINGS_PERSONALADS is the ad manager's
// key.
class PlayerPrefKey {
 public:
  PlayerPrefKey() = delete;

  static constexpr std::string_view DAILY_QUEST_COUNT = "DailyQuestCount";
  static constexpr std::string_view IS_IT_FIRST_PLAY = "isItFirstPlay";
  static constexpr std::string_view TURKEY_START_DOOR_IS_OPENED = "turkeyStartDoorIsOpened";
  static constexpr std::string_view COLOR_BLIND = "cvdFilter";
  static constexpr std::string_view LAST_ENTERED_LEVEL = "LastEnteredLevel";
  static constexpr std::string_view LAST_ENTERED_EVENT_LEVEL = "LastEnteredEventLevel";
  // The cinema feature's "animated" flags for the start and the end movie.
  static constexpr std::string_view MOVIE_START_ANIMATED = "MovieStartAnimated";
  static constexpr std::string_view MOVIE_END_ANIMATED = "MovieEndAnimated";
  static constexpr std::string_view POWERUP_MOUTH_UNLOCK_ANIMATION = "PowerUpMouthUnlockAnimation";
  static constexpr std::string_view POWERUP_PAN_UNLOCK_ANIMATION = "PowerUpPanUnlockAnimation";
  static constexpr std::string_view POWERUP_HAT_UNLOCK_ANIMATION = "PowerUpHatUnlockAnimation";
  static constexpr std::string_view SETTINGS_MUSIC = "SETTINGS_MUSIC";
  static constexpr std::string_view SETTINGS_SOUNDFX = "SETTINGS_SOUNDFX";
  static constexpr std::string_view SETTINGS_VIBRATION = "SETTINGS_VIBRATION";
  static constexpr std::string_view SETTINGS_PERSONALADS = "personalized_ads";
  static constexpr std::string_view SETTINGS_ENERGYSAVE = "SETTINGS_ENERGYSAVE";
  static constexpr std::string_view SELECTED_LOCALE = "SELECTED_LOCALE";
  static constexpr std::string_view TUTORIAL_START = "TUTORIAL_START";
  static constexpr std::string_view TUTORIAL_STEP = "TUTORIAL_STEP_";
  static constexpr std::string_view TUTORIAL_FINISH = "TUTORIAL_FINISH";
  static constexpr std::string_view TUTORIAL_SKIPPED = "TUTORIAL_SKIPPED";
  static constexpr std::string_view GAME_OPEN_COUNT = "GAME_OPEN_COUNT";
  static constexpr std::string_view QUIT_WHILE_PLAYING = "QUIT_WHILE_PLAYING";
  static constexpr std::string_view OFFER_VALENTINE_BUY = "OFFER_VALENTINE_BUY";
  static constexpr std::string_view ValentinesDay2022 = "ValentinesDay2022";

  // A new list of 22 of the key texts: all but the ad, offer and valentine keys.
  [[nodiscard]] static std::vector<std::string> AllKey();
};
