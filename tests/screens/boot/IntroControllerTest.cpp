// The boot loader that waits for the remote configuration: the game scene comes once the
// manager is complete, by values or by its time-out, and at once without a manager.
#include "screens/boot/IntroController.h"

#include <gtest/gtest.h>

#include "core/ZoppEventManager.h"
#include "platform/engine/World.h"
#include "platform/sdk/ManualRemoteConfigClient.h"
#include "services/RemoteManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using Managers::RemoteManager;

class IntroTest : public testing_support::SceneTest {
 protected:
  void Boot(bool withRemote, int gameSceneIndex = 1) {
    world.RegisterScene(0, "Boot", [withRemote, gameSceneIndex](engine::World& w) {
      w.CreateObject("ZoppEventManager").AddComponent<Zopp::ZoppEventManager>();
      if (withRemote) w.CreateObject("RemoteManager").AddComponent<RemoteManager>();
      w.CreateObject("IntroController").AddComponent<IntroController>().gameSceneIndex = gameSceneIndex;
    });
    world.RegisterScene(1, "Game", [](engine::World& w) { w.CreateObject("GameManager"); });
    EXPECT_TRUE(world.LoadScene(0));
  }
  // Frames until the game scene is up, at most `limit`; none when it never came.
  std::optional<int> FramesUntilGame(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      if (world.ActiveSceneIndex() == 1) return frame;
    }
    return std::nullopt;
  }

  sdk::ManualRemoteConfigClient client{world.MainThread()};
  sdk::ScopedRemoteConfigClient scoped{client};
  testing_support::LogCapture log{"TimeOut!! => Remote Fetch", "Scene 9 is not registered"};
};

TEST_F(IntroTest, LoadsTheGameOnceTheRemoteValuesAreIn) {
  Boot(true);
  RunFrames(20);
  EXPECT_EQ(world.ActiveSceneIndex(), 0) << "the fetch has not ended";
  client.FinishFetch({{"LevelConfigs", R"([{"ID":1,"MoveCount":7}])"}});
  const auto frames = FramesUntilGame(20);
  ASSERT_TRUE(frames);
  // The manager and the bus come along; the loader goes with its scene.
  ASSERT_TRUE(RemoteManager::Instance());
  EXPECT_EQ(RemoteManager::Instance()->GetLevelConfig(1)->MoveCount, 7);
  EXPECT_TRUE(Zopp::ZoppEventManager::Instance());
  EXPECT_EQ(world.FindFirst<IntroController>(), nullptr);
}

// The fetch never ends: the time-out completes the manager 10 s of game time after the fetch
// began, and the loader hands over a frame after its wait ends.
TEST_F(IntroTest, LoadsTheGameAfterTheTimeOutWhenTheFetchNeverEnds) {
  Boot(true);
  const auto frames = FramesUntilGame(64 * 12);
  ASSERT_TRUE(frames);
  EXPECT_NEAR(world.Time().GameTime(), 10.0, 0.1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TimeOut!! => Remote Fetch"));
}

TEST_F(IntroTest, WithoutARemoteManagerWarnsAndLoadsAtOnce) {
  Boot(false);
  EXPECT_EQ(FramesUntilGame(5), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no RemoteManager"));
}

TEST_F(IntroTest, AGameSceneThatIsNotRegisteredIsAnErrorAndTheBootStays) {
  Boot(false, 9);
  EXPECT_EQ(FramesUntilGame(5), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene 9 is not registered"));
  EXPECT_EQ(world.ActiveSceneIndex(), 0);
}

}  // namespace
