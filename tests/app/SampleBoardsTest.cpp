// Every round of the sample content, built through the script commands a player's tools use:
// arranged rounds seat exactly their arrangement with its marks, random rounds seat members drawn
// only from their groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "gameplay/level/content/ContentSet.h"
#include "headless/HeadlessFrontEnd.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Level::RoundData;

bool Has(const std::vector<int>& numbers, int k) {
  return std::find(numbers.begin(), numbers.end(), k) != numbers.end();
}

// Walks the whole board rather than the arrangement, so chairs beyond the last arranged cell are
// checked too and must be empty. The ASSERT lines leave this helper alone; the calling test still
// goes on to its next round.
void CheckArranged(const RoundData& round, const app::Json& board, const Managers::Level::Catalogue& catalogue) {
  ASSERT_GE(board.size(), round.arrangement.size());
  for (std::size_t k = 0; k < board.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "chair " << k);
    const app::Json& chair = board[k];
    EXPECT_EQ(chair["chairID"], static_cast<int>(k));
    // The size test comes first because the board may hold more chairs than the arrangement has
    // entries, and indexing past the end would be undefined.
    const bool cell = k < round.arrangement.size() && round.arrangement[k].HasTemplate();
    if (!cell) {
      EXPECT_TRUE(chair["member"].is_null());
      // With four entries and emptyCellsAreUselessChair set, chair 2 without a template must be
      // useless, while chair 4, past the arrangement, must not be.
      EXPECT_EQ(chair["UselessChair"], round.emptyCellsAreUselessChair && k < round.arrangement.size());
      continue;
    }
    const auto& entry = round.arrangement[k];
    const auto* look = catalogue.FindMemberTemplate(entry.thisTemplate);
    // Fatal, since the type and colour checks below dereference the look.
    ASSERT_NE(look, nullptr);
    const app::Json& member = chair["member"];
    ASSERT_FALSE(member.is_null());
    EXPECT_EQ(member["ID"], entry.id);
    EXPECT_EQ(member["MemberType"], Managers::EnumText(look->type));
    EXPECT_EQ(member["MemberColor"], Managers::EnumText(look->color));
    EXPECT_EQ(member["Stat"], Has(round.frozenChairNumbers, static_cast<int>(k)) ? "Frozen" : "Default");
    EXPECT_EQ(chair["ChairType"], Has(round.honeyChairNumbers, static_cast<int>(k)) ? "Honey" : "Default");
  }
}

void CheckRandom(const RoundData& round, const app::Json& board) {
  std::set<int> groups;
  for (const auto& group : round.StoredMemberGroupData) groups.insert(group.memberGroupId);
  // The grid size is a lower bound: a 4 by 5 round needs at least 20 seated members, and a board
  // with more chairs may seat more.
  const int seats = round.dimensions.x * round.dimensions.y;
  int seated = 0;
  for (const app::Json& chair : board) {
    if (chair["member"].is_null()) continue;
    ++seated;
    EXPECT_EQ(groups.count(chair["member"]["ID"].get<int>()), 1u) << chair.dump();
  }
  EXPECT_GE(seated, seats);
}

TEST(SampleBoards, EveryRoundSeatsWhatItSays) {
  testing_support::TestDataFolder data;
  app::GameSettings settings;
  settings.seed = 7;
  settings.dataDir = data.Path();
  headless::HeadlessFrontEnd frontEnd(settings, 60);
  ASSERT_TRUE(frontEnd.Boot());
  std::ostringstream out, err;
  app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
  // Two frames let the boot scene hand over to the game scene before a round is built.
  ASSERT_TRUE(runner.RunLine("frames 2"));
  const auto& content = frontEnd.GetGame().Content();
  int built = 0;
  for (std::size_t s = 0; s < content.stages.size(); ++s)
    for (std::size_t l = 0; l < content.stages[s].levelData.size(); ++l)
      for (std::size_t r = 0; r < content.stages[s].levelData[l].rounds.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "stage " << s << " level " << l << " round " << r);
        const std::string line = "build-round " + std::to_string(s) + " " + std::to_string(l) + " " + std::to_string(r);
        ASSERT_TRUE(runner.RunLine(line)) << err.str();
        // 40 frames at 60 per second give the new round two thirds of a second of game time before
        // its board is read.
        ASSERT_TRUE(runner.RunLine("frames 40"));
        const app::Json board = frontEnd.GetGame().State()["board"];
        const RoundData& round = content.stages[s].levelData[l].rounds[r];
        if (round.randomizeStartingPositions) CheckRandom(round, board);
        else CheckArranged(round, board, content.catalogue);
        ++built;
      }
  // Empty content would run the loops zero times and pass, so at least 11 rounds must have been
  // built.
  EXPECT_GT(built, 10);
}

}  // namespace
