// The remote values' defaults and lookups, and the one manager of a run.
#include "services/RemoteManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"
#include "tests/support/SceneTest.h"

namespace {

using Managers::RemoteManager;
using Managers::PowerUp::PowerUpType;

// No test here runs a frame, and the manager's run starts with the first one, so what is read is
// either the built-in defaults or what the test has set.
class Remote : public testing_support::SceneTest {
 protected:
  Remote() {
    world.Batch([&] { remote = &world.CreateObject("RemoteManager").AddComponent<RemoteManager>(); });
  }
  RemoteManager* remote = nullptr;
};

TEST_F(Remote, DefaultsOverrideNothing) {
  // An empty result tells the caller that there is no override, which is different from an
  // override holding zeros.
  for (const int level : {0, 1, 7}) EXPECT_FALSE(remote->GetLevelConfig(level));
  for (const PowerUpType type : {PowerUpType::CupidArrow, PowerUpType::Shuffle, PowerUpType::Seal})
    EXPECT_FALSE(remote->GetPowerUpConfig(type));
  EXPECT_EQ(remote->AdDensity(), (AdPack::Density{1, 3, 1}));
  EXPECT_EQ(remote->LatestVersion(), 15);
  ASSERT_TRUE(remote->LevelConfigs());
  EXPECT_TRUE(remote->LevelConfigs()->empty());
}

TEST_F(Remote, FirstEntryForAnIdWins) {
  // Id 7 appears twice, with 20 moves and then 30. The lookup returns the first, so the order of
  // the remote list decides which one counts.
  remote->SetLevelConfigs(std::vector<RemoteManager::LevelConfig>{{3, 10, 0}, {7, 20, 50}, {7, 30, 60}});
  remote->SetPowerUpConfigs(std::vector<RemoteManager::PowerUpConfig>{{PowerUpType::Seal, 2}, {PowerUpType::Seal, 8}});
  EXPECT_EQ(remote->GetLevelConfig(7), (RemoteManager::LevelConfig{7, 20, 50}));
  EXPECT_FALSE(remote->GetLevelConfig(4));
  EXPECT_EQ(remote->GetPowerUpConfig(PowerUpType::Seal)->Amount, 2);
  EXPECT_FALSE(remote->GetPowerUpConfig(PowerUpType::Shuffle));
}

TEST_F(Remote, AbsentListsFindNothing) {
  // An absent list is a state that can really occur, since the remote text null produces it, so
  // the lookups have to cope with it as they do with an empty one.
  remote->SetLevelConfigs(std::nullopt);
  remote->SetPowerUpConfigs(std::nullopt);
  EXPECT_FALSE(remote->GetLevelConfig(1));
  EXPECT_FALSE(remote->GetPowerUpConfig(PowerUpType::CupidArrow));
}

TEST_F(Remote, SecondManagerRemovesItselfAndTheFirstKeepsItsValues) {
  remote->SetLatestVersion(30);
  engine::SceneObject* second = nullptr;
  world.Batch([&] {
    second = &world.CreateObject("RemoteManager");
    second->AddComponent<RemoteManager>();
  });
  EXPECT_EQ(RemoteManager::Instance(), remote);
  // The whole scene object goes, not just the extra component. It is only marked at this point, so
  // the pointer can still be asked.
  EXPECT_TRUE(second->IsPendingDestroy());
  EXPECT_TRUE(remote->GetObject().KeptAcrossLoads());
  EXPECT_EQ(RemoteManager::Instance()->LatestVersion(), 30);
}

}  // namespace
