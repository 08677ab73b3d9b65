#pragma once

// A small player for the headless game: it reads the state line, taps the two members of a
// couple, and waits for the board to settle, as a patient player would. Every script line it
// runs is kept, so a game it played can be replayed command for command.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "app/Script.h"
#include "headless/HeadlessFrontEnd.h"

namespace testing_support {

enum class BotOutcome { Won, OutOfMoves, Stuck, TooLong };

inline const char* ToString(BotOutcome outcome) {
  switch (outcome) {
    case BotOutcome::Won:
      return "won";
    case BotOutcome::OutOfMoves:
      return "out of moves";
    case BotOutcome::Stuck:
      return "stuck: no couple to tap";
    case BotOutcome::TooLong:
      return "still playing after every attempt";
  }
  return "?";
}

class LevelBot {
 public:
  explicit LevelBot(headless::HeadlessFrontEnd& frontEnd)
      : _frontEnd(frontEnd), _runner(frontEnd, app::ScriptCommands::Default(), _out, _err) {}

  // Runs one script line and keeps it; false (with the reason in Error()) when the line is refused.
  bool Run(const std::string& line) {
    _lines.push_back(line);
    if (_runner.RunLine(line)) return true;
    _error = line + ": " + _err.str();
    return false;
  }
  [[nodiscard]] app::Json State() { return _frontEnd.GetGame().State(); }
  [[nodiscard]] const std::vector<std::string>& Lines() const noexcept { return _lines; }
  [[nodiscard]] const std::string& Error() const noexcept { return _error; }

  // Waits until taps are taken (no lock held) or the level is over. A tap is taken in the next
  // frame's input phase, so one frame runs first.
  app::Json WaitForInput() {
    if (!Run("frames 1")) return State();
    for (int i = 0; i < 600; ++i) {
      app::Json state = State();
      if (state["level"].is_null() || state["level"]["InteractivityLockerList"].empty()) return state;
      if (!Run("frames 5")) break;
    }
    return State();
  }

  // Presses Play on the stage screen and taps couples until the level ends, or `maxCouples`
  // couples were tapped. A board without a couple is given a few seconds to change first.
  BotOutcome PlayLevel(int maxCouples = 200) {
    if (!Run("play")) return BotOutcome::Stuck;
    for (int couples = 0; couples < maxCouples;) {
      const app::Json state = WaitForInput();
      if (state["level"].is_null()) return BotOutcome::Won;
      if (state["screens"] == app::Json::array({"EndLevel"})) return BotOutcome::OutOfMoves;
      if (state["tutorial"]["locked"] == true && !state["tutorial"]["panel"].is_null()) {
        if (!TakeLesson(state)) return BotOutcome::Stuck;
        continue;
      }
      const auto couple = FindCouple(state);
      if (!couple) {
        if (++_idleWaits > 10) return BotOutcome::Stuck;
        if (!Run("frames 30")) return BotOutcome::Stuck;
        continue;
      }
      _idleWaits = 0;
      if (!Pick(state, couple->first) || !Pick(state, couple->second)) return BotOutcome::Stuck;
      ++couples;
    }
    return BotOutcome::TooLong;
  }

  // A tap that picks the member on a chair: a member under a paper bag takes a first tap to lift it.
  bool Pick(const app::Json& state, int chair) {
    const std::string tap = "tap " + std::to_string(chair);
    if (!state["event"].is_null())
      for (const auto& bagged : state["event"]["bagged"])
        if (bagged == chair && !Run(tap)) return false;
    return Run(tap);
  }

  // A power-up lesson holds the board until its card is tapped; the power-up it arms is then
  // used on the first plain member (the seal, armed, leaves plain members to be picked).
  bool TakeLesson(const app::Json& state) {
    if (!Run("click " + state["tutorial"]["panel"].get<std::string>())) return false;
    const app::Json armed = State()["powerUps"]["armed"];
    if (armed != "Shuffle" && armed != "CupidArrow") return true;
    for (const auto& chair : state["board"])
      if (!chair["member"].is_null() && chair["member"]["MemberType"] == "Default" &&
          chair["member"]["Stat"] == "Default")
        return Run("tap " + std::to_string(chair["chairID"].get<int>())) && Run("frames 130");
    return true;
  }

  // The two touchable members of one couple whose kiss does the most for the goals, or none. A
  // kiss on a honey seat clears it; a kiss beside a frozen member, an egg, a box, a pearl, a coal
  // or a heart of the couple's colour works on it.
  std::optional<std::pair<int, int>> FindCouple(const app::Json& state) const {
    const app::Json& board = state["board"];
    const auto& round = _frontEnd.GetGame()
                            .Content()
                            .stages[state["level"]["stage"].get<std::size_t>()]
                            .levelData[state["level"]["level"].get<std::size_t>()]
                            .rounds[state["level"]["round"].get<std::size_t>()];
    const int columns = round.specialDimensions ? round.dimensions.x : 5;
    const int count = static_cast<int>(board.size());
    const auto member = [&](int k) -> const app::Json* {
      if (k < 0 || k >= count || board[k]["member"].is_null()) return nullptr;
      return &board[k]["member"];
    };
    const auto seatScore = [&](int k, const std::string& color) {
      int score = board[k]["ChairType"] == "Honey" ? 4 : 0;
      const int column = k % columns;
      for (const int n : {column > 0 ? k - 1 : -1, column < columns - 1 ? k + 1 : -1, k - columns, k + columns}) {
        const app::Json* other = member(n);
        if (!other) continue;
        const std::string type = (*other)["MemberType"];
        if ((*other)["Stat"] == "Frozen") score += 3;
        if (type == "Egg" || type == "Box" || type == "Pearl" || type == "Coal") score += 2;
        if (type == "Heart" && ((*other)["MemberColor"] == color || (*other)["MemberColor"] == "Colorless")) score += 3;
      }
      return score;
    };
    std::map<int, std::vector<std::pair<int, int>>> seats;  // couple id: (score, chair) pairs
    for (int k = 0; k < count; ++k) {
      const app::Json* seated = member(k);
      if (!seated || (*seated)["MemberType"] != "Default" || (*seated)["Stat"] == "Frozen") continue;
      seats[(*seated)["ID"].get<int>()].emplace_back(seatScore(k, (*seated)["MemberColor"]), k);
    }
    std::optional<std::pair<int, int>> best;
    int bestScore = -1;
    for (auto& [id, list] : seats) {
      if (list.size() < 2) continue;
      std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
      const int score = list[0].first + list[1].first;
      if (score > bestScore) {
        bestScore = score;
        best = std::make_pair(list[0].second, list[1].second);
      }
    }
    return best;
  }

 private:
  headless::HeadlessFrontEnd& _frontEnd;
  std::ostringstream _out, _err;
  app::ScriptRunner _runner;
  std::vector<std::string> _lines;
  std::string _error;
  int _idleWaits = 0;
};

}  // namespace testing_support
