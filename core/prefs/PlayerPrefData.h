#pragma once

// Typed properties over nine keys of PlayerPrefKey, from earlier features; nothing calls them.
// QUIT_WHILE_PLAYING and IS_IT_FIRST_PLAY flush the store on every write (and IS_IT_FIRST_PLAY
// also when a read first creates it); the others leave flushing to the usual places.
class PlayerPrefData {
 public:
  PlayerPrefData() = delete;

  [[nodiscard]] static bool QUIT_WHILE_PLAYING();
  static void SetQUIT_WHILE_PLAYING(bool value);

  // A missing key is created as 1 (and flushed) by the first read.
  [[nodiscard]] static bool IS_IT_FIRST_PLAY();
  static void SetIS_IT_FIRST_PLAY(bool value);

  [[nodiscard]] static int LAST_ENTERED_LEVEL();
  static void SetLAST_ENTERED_LEVEL(int value);
  [[nodiscard]] static int LAST_ENTERED_EVENT_LEVEL();
  static void SetLAST_ENTERED_EVENT_LEVEL(int value);

  [[nodiscard]] static bool POWERUP_MOUTH_UNLOCK_ANIMATION();
  static void SetPOWERUP_MOUTH_UNLOCK_ANIMATION(bool value);
  [[nodiscard]] static bool POWERUP_PAN_UNLOCK_ANIMATION();
  static void SetPOWERUP_PAN_UNLOCK_ANIMATION(bool value);
  [[nodiscard]] static bool POWERUP_HAT_UNLOCK_ANIMATION();
  static void SetPOWERUP_HAT_UNLOCK_ANIMATION(bool value);
  [[nodiscard]] static bool MOVIE_START_ANIMATED();
  static void SetMOVIE_START_ANIMATED(bool value);
  [[nodiscard]] static bool MOVIE_END_ANIMATED();
  static void SetMOVIE_END_ANIMATED(bool value);
};
