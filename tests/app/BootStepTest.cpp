/*
 * Loads a boot scene made of one object with the boot component, runs frames and checks which
 * scene is active afterwards. A registered game scene takes over; with an unregistered index the
 * boot scene stays and an error is logged.
 */
#include "app/BootStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

class BootStepTest : public testing_support::SceneTest {
 protected:
  void RegisterBoot(int gameSceneIndex) {
    // The index is captured by value because the builder is stored and runs after RegisterBoot has
    // returned.
    world.RegisterScene(0, "Boot", [gameSceneIndex](engine::World& w) {
      w.CreateObject("Boot").AddComponent<app::BootStep>().gameSceneIndex = gameSceneIndex;
    });
  }
};

TEST_F(BootStepTest, HandsOverToTheGameSceneAtItsFirstFrame) {
  RegisterBoot(1);
  world.RegisterScene(1, "Game", [](engine::World& w) { w.CreateObject("Stadium"); });
  ASSERT_TRUE(world.LoadScene(0));
  RunFrames(1);
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
}

TEST_F(BootStepTest, AGameSceneThatIsNotRegisteredIsAnErrorAndBootStays) {
  RegisterBoot(9);
  ASSERT_TRUE(world.LoadScene(0));
  const testing_support::LogCapture log{"Scene 9 is not registered"};
  // Two frames against a single expected message: the failed start must not be repeated.
  RunFrames(2);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            std::vector<std::string>{"Boot (app::BootStep) OnStart failed: Scene 9 is not registered"});
  EXPECT_EQ(world.ActiveSceneIndex(), 0);
}

}  // namespace
