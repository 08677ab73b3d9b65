// A player that reads the state and taps: the first level of the sample content played to a win
// from a fresh data folder, and a level lost by spending every move on mismatches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
  using Prepare = void (*)(const testing_support::TestDataFolder& data, app::GameSettings& settings);
  explicit ScriptedPlayer(Prepare prepare = nullptr)
      : frontEnd(Settings(prepare), 60), runner(frontEnd, app::ScriptCommands::Default(), out, err) {}

  app::GameSettings Settings(Prepare prepare) {
    app::GameSettings settings;
    settings.seed = 11;
    settings.dataDir = data.Path();
    if (prepare) prepare(data, settings);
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

  std::vector<app::Json> ReadReports(const std::string& file) const {
    std::vector<app::Json> reports;
    std::istringstream lines(testing_support::ReadText(data.File(file)));
    for (std::string line; std::getline(lines, line);) reports.push_back(app::Json::parse(line));
    return reports;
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
  // The product back end's file tells the run: app-open once, the tutorial's start, and one pair
  // of progress events per won round (tutorial steps may come between them).
  const std::vector<app::Json> product = ReadReports("analytics/product.jsonl");
  std::vector<std::string> names;
  for (const app::Json& report : product)
    if (report["kind"] == "event" && report["name"] != "tutorial_step") names.push_back(report["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"app_open", "tutorial_begin", "progress_completion", "completed_lvl_1",
                                             "progress_completion", "completed_lvl_1"}));
  for (const app::Json& report : product) {
    if (report["name"] == "progress_completion") {
      EXPECT_EQ(report["params"][0], app::Json::parse(R"({"n":"progress_value","t":"s","v":"1"})"));
    }
  }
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

// A player whose first level asks for ten kisses in its first round, with remote values that
// leave the level three moves.
class PlayerWithTenKissesToGo : public ScriptedPlayer {
 protected:
  PlayerWithTenKissesToGo() : ScriptedPlayer(&Prepare) {}

  static void Prepare(const testing_support::TestDataFolder& data, app::GameSettings& settings) {
    const std::filesystem::path content = data.File("content");
    std::filesystem::copy(VELMORA_DEFAULT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string stage = (content / "stages" / "stage-0.json").string();
    std::string text = testing_support::ReadText(stage);
    const std::string four = R"("missions": [{"missionType": "Kiss", "count": 4}])";
    const auto at = text.find(four);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, four.size(), R"("missions": [{"missionType": "Kiss", "count": 10}])");
    testing_support::WriteText(stage, text);
    settings.contentDir = content.string();
    testing_support::WriteText(data.File("remote.json"), R"({"LevelConfigs": [{"ID": 1, "MoveCount": 3}]})");
    settings.boot.remoteFile = data.File("remote.json");
  }
};

// The remote moves apply at the level start, and the lost round reports its open goal, whose
// count ends in 0, under its place in the list.
TEST_F(PlayerWithTenKissesToGo, LosingReportsEveryOpenGoal) {
  Run("boot");
  Run("frames 1");
  Run("play");
  app::Json state = WaitForInput();
  ASSERT_FALSE(state["level"].is_null());
  EXPECT_EQ(state["level"]["moves"], 3);
  for (int attempt = 0; attempt < 10; ++attempt) {
    state = WaitForInput();
    if (state["screens"] == app::Json::array({"EndLevel"})) break;
    const auto pair = FindMismatch(state["board"]);
    ASSERT_TRUE(pair);
    Run("tap " + std::to_string(pair->first));
    Run("tap " + std::to_string(pair->second));
    Run("frames 30");
  }
  // Out of moves, the level waits for the player's choice; giving up loses the round.
  ASSERT_EQ(State()["screens"], app::Json::array({"EndLevel"})) << State()["level"].dump();
  auto* giveUp = frontEnd.GetGame().World().FindByPath("Canvas/EndLevel/FailButtons/GiveUp");
  ASSERT_TRUE(giveUp);
  giveUp->GetComponent<engine::UiButton>()->Click();
  const std::vector<app::Json> written = ReadReports("analytics/product.jsonl");
  const auto fail = std::find_if(written.begin(), written.end(),
                                 [](const app::Json& report) { return report["name"] == "progress_fail"; });
  ASSERT_NE(fail, written.end());
  EXPECT_EQ((*fail)["params"], app::Json::parse(R"([{"n":"progress_value","t":"s","v":"1"},
      {"n":"revive_count","t":"i","v":0},{"n":"score","t":"i","v":0},
      {"n":"unreached_target_1","t":"s","v":"kiss_10"}])"));
  ASSERT_NE(fail + 1, written.end());
  EXPECT_EQ((*(fail + 1))["name"], "failed_lvl_1");
}

}  // namespace
