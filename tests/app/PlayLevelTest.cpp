// A player that reads the state and taps: the first level of the sample content played to a win
// from a fresh data folder, and a level lost by spending every move on mismatches.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "core/save/SaveFile.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Ui.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/LogCapture.h"

namespace {

class ScriptedPlayer : public testing::Test {
 protected:
  ScriptedPlayer() : frontEnd(Settings(), 60), runner(frontEnd, app::ScriptCommands::Default(), out, err) {}

  app::GameSettings Settings() {
    app::GameSettings settings;
    settings.seed = 11;
    settings.dataDir = data.Path();
    return settings;
  }
  void SetUp() override { ASSERT_TRUE(frontEnd.Boot()); }
  void Run(const std::string& line) { ASSERT_TRUE(runner.RunLine(line)) << line << ": " << err.str(); }
  app::Json State() { return frontEnd.GetGame().State(); }

  // Waits until taps are taken (no lock held) or the level is over.
  app::Json WaitForInput() {
    for (int i = 0; i < 600; ++i) {
      app::Json state = State();
      if (state["level"].is_null() || state["level"]["InteractivityLockerList"].empty()) return state;
      Run("frames 5");
    }
    return State();
  }

  // Two touchable members of one couple, or none. A couple beside a frozen member comes first,
  // as a player after the ice goals would pick it.
  std::optional<std::pair<int, int>> FindCouple(const app::Json& state) {
    const app::Json& board = state["board"];
    const auto& round = frontEnd.GetGame()
                            .Content()
                            .stages[state["level"]["stage"].get<std::size_t>()]
                            .levelData[state["level"]["level"].get<std::size_t>()]
                            .rounds[state["level"]["round"].get<std::size_t>()];
    const int columns = round.specialDimensions ? round.dimensions.x : 5;
    const auto stat = [&](int k) -> std::string {
      if (k < 0 || k >= static_cast<int>(board.size()) || board[k]["member"].is_null()) return "";
      return board[k]["member"]["Stat"];
    };
    const auto besideIce = [&](int k) {
      const bool left = k % columns > 0 && stat(k - 1) == "Frozen";
      const bool right = k % columns < columns - 1 && stat(k + 1) == "Frozen";
      return left || right || stat(k - columns) == "Frozen" || stat(k + columns) == "Frozen";
    };
    std::map<int, std::vector<int>> seats;
    for (const auto& chair : board) {
      const auto& member = chair["member"];
      if (member.is_null() || member["MemberType"] != "Default" || member["Stat"] == "Frozen") continue;
      seats[member["ID"].get<int>()].push_back(chair["chairID"].get<int>());
    }
    std::optional<std::pair<int, int>> any;
    for (const auto& [id, list] : seats) {
      if (list.size() < 2) continue;
      for (int seat : list)
        if (besideIce(seat)) return std::make_pair(seat, seat == list[0] ? list[1] : list[0]);
      if (!any) any = std::make_pair(list[0], list[1]);
    }
    return any;
  }

  static std::optional<std::pair<int, int>> FindMismatch(const app::Json& board) {
    std::optional<int> first;
    int firstId = 0;
    for (const auto& chair : board) {
      const auto& member = chair["member"];
      if (member.is_null() || member["MemberType"] != "Default" || member["Stat"] == "Frozen") continue;
      if (!first) {
        first = chair["chairID"].get<int>();
        firstId = member["ID"];
      } else if (member["ID"] != firstId) {
        return std::make_pair(*first, chair["chairID"].get<int>());
      }
    }
    return std::nullopt;
  }

  testing_support::TestDataFolder data;
  testing_support::LogCapture quiet;
  headless::HeadlessFrontEnd frontEnd;
  std::ostringstream out, err;
  app::ScriptRunner runner;
};

TEST_F(ScriptedPlayer, WinsTheFirstLevelAndTheSaveShowsTheNextOne) {
  Run("boot");
  Run("frames 1");
  Run("play");
  int attempts = 0;
  for (app::Json state = WaitForInput(); !state["level"].is_null() && attempts < 40; state = WaitForInput()) {
    ASSERT_NE(state["screens"], app::Json::array({"EndLevel"})) << "out of moves: " << state["level"].dump();
    const auto couple = FindCouple(state);
    ASSERT_TRUE(couple) << "no couple left on the board: " << state["board"].dump();
    Run("tap " + std::to_string(couple->first));
    Run("tap " + std::to_string(couple->second));
    ++attempts;
    if (attempts == 1) {
      const app::Json after = WaitForInput();
      ASSERT_FALSE(after["level"].is_null());
      EXPECT_GT(after["level"]["KissCountOnLevel"].get<int>(), 0) << "the first kiss scores";
    }
  }
  const app::Json state = State();
  EXPECT_TRUE(state["level"].is_null()) << "the level ended: " << state["level"].dump() << " " << state["board"].dump();
  EXPECT_EQ(state["screens"], app::Json::array({"EndLevel"}));
  EXPECT_EQ(state["save"]["StageData"][0]["InstantLevelNumber"], 1);
  const auto onFile = Managers::Data::ReadSaveFile(Managers::Data::SaveFilePath(data.Path()));
  ASSERT_TRUE(onFile.save);
  EXPECT_EQ(onFile.save->UserLevelData().StageData[0].InstantLevelNumber, 1) << "the level's end wrote the save";
  EXPECT_GT(onFile.save->GoldAmount(), 0) << "the level's gold was granted";
  EXPECT_EQ(onFile.save->HeartCount(), 5);
}

TEST_F(ScriptedPlayer, SpendingEveryMoveOnMismatchesEndsInFailure) {
  Run("boot");
  Run("frames 1");
  Run("play");
  for (int attempt = 0; attempt < 40; ++attempt) {
    const app::Json state = WaitForInput();
    if (state["screens"] == app::Json::array({"EndLevel"})) break;
    const auto pair = FindMismatch(state["board"]);
    ASSERT_TRUE(pair);
    Run("tap " + std::to_string(pair->first));
    Run("tap " + std::to_string(pair->second));
    Run("frames 30");
  }
  const app::Json state = State();
  EXPECT_EQ(state["screens"], app::Json::array({"EndLevel"}));
  ASSERT_FALSE(state["level"].is_null()) << "out of moves, the level waits for the player's choice";
  EXPECT_EQ(state["level"]["moves"], 0);
  // Giving up loses the level and costs a life.
  frontEnd.GetGame()
      .World()
      .FindByPath("Canvas/EndLevel/FailButtons/GiveUp")
      ->GetComponent<engine::UiButton>()
      ->Click();
  const app::Json after = State();
  EXPECT_TRUE(after["level"].is_null());
  EXPECT_EQ(after["save"]["HeartCount"], 4);
  EXPECT_EQ(after["save"]["StageData"][0]["InstantLevelNumber"], 0);
}

}  // namespace
