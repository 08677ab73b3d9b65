#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/Script.h"

namespace player {

// How a level ended for the player.
enum class LevelEnd {
  Won,         // the end-of-level screen says so
  OutOfMoves,  // the end-of-level screen offers more moves
  Stuck,       // nothing to tap, or taps that change nothing, while the level goes on
  TimedOut,    // the frame budget ran out
};

struct LevelOutcome {
  LevelEnd end = LevelEnd::TimedOut;
  int frames = 0;  // frames run from the level's start to its end
  int taps = 0;
};

// A player for benchmarks and long-running tests: it reads the board from the game's objects (no
// state JSON, so its own cost stays small beside the game's) and taps chairs through the pointer,
// as a finger does. It waits between taps until the level takes input.
class CouplePlayer {
 public:
  explicit CouplePlayer(app::ScriptHost& host) : _host(host) {}

  // Presses PLAY on the stage screen; false when the screen is not open or no life is left.
  [[nodiscard]] bool PressPlay();
  // Plays the level in play until its end-of-level screen opens: a couple each move, or two
  // members of different couples when there is none or `toLose` asks, so the moves run out.
  [[nodiscard]] LevelOutcome PlayLevel(bool toLose, int maxFrames);
  // Presses a button of the end-of-level screen by its path under it ("SuccessUI/Box/Continue");
  // false when it is not there to press.
  [[nodiscard]] bool PressEndLevelButton(const std::string& button);
  // Runs frames until the stage screen takes PLAY again, up to a budget.
  [[nodiscard]] bool WaitForStageScreen(int maxFrames);

 private:
  [[nodiscard]] std::optional<std::pair<int, int>> FindCouple() const;
  [[nodiscard]] std::optional<std::pair<int, int>> FindMismatch() const;
  [[nodiscard]] bool TakesInput() const;
  void Tap(int chairID);

  app::ScriptHost& _host;
};

}  // namespace player
