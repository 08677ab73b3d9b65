// The loading screen: its percentage text, when the background load starts, and that it starts
// once however often the screen is started or opened.
#include "screens/boot/MainMenuCanvasController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "tests/support/SceneTest.h"

namespace {

using Managers::Canvases::MainMenuCanvasController;

TEST(LoadingText, RoundsHalvesToEvenAndStaysWithinAHundred) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "%0"},     {0.125, "%12"}, {0.375, "%38"}, {0.45, "%45"}, {0.9, "%90"},
      {1.0, "%100"}, {1.2, "%100"},  {-0.3, "%0"},   {0.005, "%0"}, {0.015, "%2"}};
  for (const auto& [progress, text] : cases)
    EXPECT_EQ(MainMenuCanvasController::LoadingText(progress), text) << progress;
}

class LoadingScreen : public testing_support::SceneTest {
 protected:
  LoadingScreen() {
    world.RegisterScene(0, "Boot", [this](engine::World& w) {
      auto& object = w.CreateObject("LoadingScreen");
      screen = &object.AddComponent<MainMenuCanvasController>();
      screen->loadingText = &w.CreateObject("LoadingText", &object.GetTransform()).AddComponent<engine::UiText>();
    });
    world.RegisterScene(1, "Game", [this](engine::World& w) {
      ++gameLoads;
      w.CreateObject("GameManager");
    });
    EXPECT_TRUE(world.LoadScene(0));
  }

  MainMenuCanvasController* screen = nullptr;
  int gameLoads = 0;
};

// The routine starts with the first frame; 0.75 s later is 48 frames on at 64 a second. The
// world's background load then takes 30 frames.
TEST_F(LoadingScreen, WaitsThreeQuartersOfASecondThenShowsTheLoadEveryFrame) {
  RunFrames(48);
  EXPECT_FALSE(screen->LoadStarted());
  RunFrames(1);
  ASSERT_TRUE(screen->LoadStarted());
  std::vector<std::string> shown;
  for (int frame = 0; frame < 40 && world.ActiveSceneIndex() == 0; ++frame) {
    shown.push_back(screen->loadingText->text);
    RunFrames(1);
  }
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
  EXPECT_EQ(gameLoads, 1);
  // Seen before each frame: the start frame's 0, then a thirtieth more a frame; the frame that
  // shows 29/30 ends with the scene change.
  ASSERT_EQ(shown.size(), 29u);
  EXPECT_EQ(shown.front(), "%0");
  EXPECT_EQ(shown[1], "%3");
  EXPECT_EQ(shown[15], "%50");
  EXPECT_EQ(shown.back(), "%93");
}

TEST_F(LoadingScreen, OpeningItAgainStartsNoSecondLoad) {
  RunFrames(10);
  screen->EnableCanvas();  // the opening hook starts the routine as the start step did
  RunFrames(50);
  screen->DisableCanvas();
  screen->EnableCanvas();
  for (int frame = 0; frame < 100 && world.ActiveSceneIndex() == 0; ++frame) RunFrames(1);
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
  RunFrames(60);
  EXPECT_EQ(gameLoads, 1);
}

}  // namespace
