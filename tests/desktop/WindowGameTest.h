#pragma once

// The game in a real window on whatever driver works here (SDL's off-screen one without a
// display), with fixed steps, a fresh data folder and the game scene loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "app/Script.h"
#include "desktop/CanvasLayout.h"
#include "desktop/DesktopFrontEnd.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "tests/app/TestDataFolder.h"

namespace testing_support {

// No sound device, and the off-screen video driver unless a display is there.
inline void UseHeadlessDrivers() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

class WindowGameTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { UseHeadlessDrivers(); }

  // Opens the window with `settings` (fixed steps forced) and runs until the game scene is in;
  // skips the test where no window can open.
  void OpenGame(desktop::DesktopSettings settings) {
    app::GameSettings game;
    game.seed = 7;
    game.dataDir = data.Path();
    settings.fixedStep = true;
    auto opened = desktop::DesktopFrontEnd::Open(std::move(game), settings);
    if (!opened) GTEST_SKIP() << "the window front end cannot start here: " << opened.GetError().message;
    frontEnd = std::move(*opened);
    ASSERT_TRUE(app::RunUntilGameScene(*frontEnd));
  }

  engine::World& World() { return frontEnd->GetGame().World(); }

  // The drawn pixel at the middle of the UI element at `uiPath` (object names from a root, as
  // World::FindByPath takes them).
  engine::Vec2 CentreOf(const char* uiPath) {
    const engine::SceneObject* object = World().FindByPath(uiPath);
    EXPECT_NE(object, nullptr) << uiPath;
    const auto* element = object ? object->GetComponent<engine::UiElement>() : nullptr;
    if (!element) return {};
    const engine::UiRect rect = element->Rect();
    return desktop::CanvasLayout::ForWorld(World(), frontEnd->Drawable())
        .ToPixels({rect.x + rect.width / 2, rect.y + rect.height / 2});
  }

  TestDataFolder data;
  std::unique_ptr<desktop::DesktopFrontEnd> frontEnd;
};

}  // namespace testing_support
