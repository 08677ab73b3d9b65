// Remote level values at the level start: a move count or gold award above 0 replaces the
// level's own, anything else (0, or a negative amount from a bad server) keeps it.
#include <gtest/gtest.h>

#include "services/RemoteManager.h"
#include "tests/gameplay/flow/PlayFixture.h"

namespace {

using Managers::RemoteManager;
using Managers::Mission::MissionType;

struct LevelCase {
  const char* name;
  RemoteManager::LevelConfig config;
  int moves;
  int gold;
};

class RemoteLevelConfig : public testing_support::PlayTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(RemoteLevelConfig, ReplacesOnlyAmountsAboveNought) {
  RemoteManager* remote = nullptr;
  world.Batch([&] { remote = &world.CreateObject("RemoteManager").AddComponent<RemoteManager>(); });
  remote->SetLevelConfigs(std::vector<RemoteManager::LevelConfig>{GetParam().config});
  auto round = testing_support::Board(2, {"fan_crimson", "fan_crimson"});
  round.missions = {Goal(MissionType::Kiss, 10)};
  StartLevel({round}, 12);  // level 42, 10 gold
  EXPECT_EQ(Manager().MoveCounter(), GetParam().moves);
  EXPECT_EQ(Manager().GoldAwardOnLevel, GetParam().gold);
}

INSTANTIATE_TEST_SUITE_P(Remote, RemoteLevelConfig,
                         testing::Values(LevelCase{"Above", {42, 25, 200}, 25, 200},
                                         LevelCase{"Nought", {42, 0, 0}, 12, 10},
                                         LevelCase{"Negative", {42, -1, -5}, 12, 10},
                                         LevelCase{"MovesOnly", {42, 1, 0}, 1, 10},
                                         LevelCase{"AnotherLevel", {7, 25, 200}, 12, 10}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
