// The sample content's paper-bag levels, reached through the developer panel and won by a player
// who reads the state: lift a bag, pick the member, and pick members the refill brought in
// (they wear no bag) with a single tap.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "headless/HeadlessFrontEnd.h"
#include "tests/app/ScriptedGame.h"

namespace {

struct BagLevel {
  const char* name;
  int stage;  // the panel's stage option
  int level;  // the panel's level option
  int levelID;
  bool mainMode = true;  // false: the panel's paper-bag switch is turned off before PLAY
};

class PaperBagLevels : public testing_support::ScriptedGame<testing::TestWithParam<BagLevel>> {
 protected:
  PaperBagLevels() : ScriptedGame(5) {}

  // Touchable members of one couple, those without a bag first, then beside ice or on honey.
  std::optional<std::pair<int, int>> Couple(const app::Json& state, const std::set<int>& bagged) {
    std::map<int, std::vector<int>> seats;
    std::map<int, const app::Json*> byChair;
    for (const auto& chair : state["board"]) byChair[chair["chairID"].get<int>()] = &chair;
    for (const auto& chair : state["board"]) {
      const auto& member = chair["member"];
      if (member.is_null() || member["MemberType"] != "Default" || member["Stat"] == "Frozen") continue;
      seats[member["ID"].get<int>()].push_back(chair["chairID"].get<int>());
    }
    const auto worth = [&](int seat) {
      int value = bagged.count(seat) ? 0 : 4;
      if ((*byChair[seat])["ChairType"] == "Honey") value += 3;
      for (int near : {seat - 1, seat + 1, seat - 5, seat + 5, seat - 6, seat + 6})
        if (byChair.count(near) && !(*byChair[near])["member"].is_null() &&
            (*byChair[near])["member"]["Stat"] == "Frozen")
          value += 2;
      return value;
    };
    std::optional<std::pair<int, int>> best;
    int bestWorth = -1;
    for (const auto& [id, list] : seats)
      for (std::size_t a = 0; a < list.size(); ++a)
        for (std::size_t b = a + 1; b < list.size(); ++b)
          if (const int w = worth(list[a]) + worth(list[b]); w > bestWorth) {
            bestWorth = w;
            best = std::make_pair(list[a], list[b]);
          }
    return best;
  }
};

TEST_P(PaperBagLevels, AreWonThroughThePanelByLiftingBagsAndMatching) {
  const BagLevel& c = GetParam();
  for (const std::string line : {"boot", "frames 1", "click Debug/Open", "click Debug/Panel/ChooseLevel"}) Run(line);
  Run("select Debug/Levels/Stage " + std::to_string(c.stage));
  Run("select Debug/Levels/Level " + std::to_string(c.level));
  Run("click Debug/Panel/Jump");
  Run("frames 120");
  if (!c.mainMode) {
    // The reloaded scene's switches start at their defaults: the mode is chosen on the stage screen.
    Run("click Debug/Open");
    Run("toggle Debug/Panel/PaperBagMode off");
    Run("click Debug/Panel/Close");
  }
  Run("play");
  Run("frames 400");
  app::Json state = State();
  ASSERT_FALSE(state["level"].is_null());
  ASSERT_EQ(state["level"]["levelID"], c.levelID);
  ASSERT_EQ(state["event"]["kind"], "PaperBag");
  EXPECT_EQ(state["event"]["mode"], c.mainMode ? "Main" : "B");
  EXPECT_EQ(state["event"]["bagged"].size(), state["board"].size()) << "every seated member wears a bag";

  int baglessPicks = 0;
  for (int attempt = 0; attempt < 200 && !state["level"].is_null(); ++attempt) {
    if (!state["level"]["InteractivityLockerList"].empty()) {
      Run("frames 10");
      state = State();
      continue;
    }
    std::set<int> bagged;
    for (const auto& seat : state["event"]["bagged"]) bagged.insert(seat.get<int>());
    const auto couple = Couple(state, bagged);
    ASSERT_TRUE(couple) << "no couple left to pick: " << state["board"].dump();
    for (int seat : {couple->first, couple->second}) {
      Run("tap " + std::to_string(seat));
      if (bagged.count(seat)) Run("tap " + std::to_string(seat));  // the first tap lifts the bag
      else ++baglessPicks;
    }
    Run("frames 90");
    state = State();
  }
  ASSERT_TRUE(state["level"].is_null()) << "the level is still in play";
  EXPECT_EQ(state["screens"], app::Json::array({"EndLevel"})) << "won";
  EXPECT_EQ(state["save"]["StageData"][c.stage]["InstantLevelNumber"], c.level + 1);
  EXPECT_GT(baglessPicks, 0) << "members the refill brought in were matched too";
  EXPECT_EQ(state["log"], app::Json::array());
}

INSTANTIATE_TEST_SUITE_P(SampleContent, PaperBagLevels,
                         testing::Values(BagLevel{"Level6", 1, 1, 6}, BagLevel{"Level9", 2, 1, 9},
                                         BagLevel{"Level6ModeB", 1, 1, 6, false}),
                         [](const testing::TestParamInfo<BagLevel>& param) { return std::string(param.param.name); });

}  // namespace
