// The pointer script command, headless: the screens take a press first, the scene behind them
// only what no element takes; moves, drags and the release follow the press, per pointer id.
#include "app/PointerCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/PointerRecorder.h"

namespace {

using Calls = std::vector<std::string>;

class PointerCommandTest : public testing::Test {
 protected:
  PointerCommandTest() : frontEnd(Settings(data), 60) {
    engine::World& world = frontEnd.GetGame().World();
    // A camera at the origin looking along +z at a box that fills the middle of the view.
    world.CreateObject("Camera").AddComponent<engine::Camera>();
    auto& box = world.CreateObject("Box");
    box.GetTransform().SetPosition({0, 0, 10});
    box.AddComponent<engine::BoxCollider>().size = {4, 4, 1};
    scene = &box.AddComponent<testing_support::PointerRecorder>();
    // A UI tile over the middle of the canvas (540, 960) and one off to the side.
    auto& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::UiCanvas>();
    middle = &Tile(canvas.GetTransform(), "Middle", {0.5f, 0.5f});
    side = &Tile(canvas.GetTransform(), "Side", {0.25f, 0.2f});  // centred on (270, 384)
    middle->GetObject().SetActive(false);
  }

  static app::GameSettings Settings(const testing_support::TestDataFolder& folder) {
    app::GameSettings settings;
    settings.dataDir = folder.Path();
    return settings;
  }
  static testing_support::PointerRecorder& Tile(engine::Transform& parent, const std::string& name, engine::Vec2 at) {
    auto& image = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiImage>();
    image.anchorMin = image.anchorMax = at;
    image.sizeDelta = {200, 100};
    image.raycastTarget = true;
    return image.GetObject().AddComponent<testing_support::PointerRecorder>();
  }
  engine::Status Run(const std::string& line) { return runner.RunLine(line); }

  testing_support::TestDataFolder data;
  headless::HeadlessFrontEnd frontEnd;
  std::ostringstream out, err;
  app::ScriptRunner runner{frontEnd, app::ScriptCommands::Default(), out, err};
  testing_support::PointerRecorder* scene = nullptr;
  testing_support::PointerRecorder* middle = nullptr;
  testing_support::PointerRecorder* side = nullptr;
};

TEST_F(PointerCommandTest, TheSceneTakesAPressOnlyWhereNoElementDoes) {
  ASSERT_TRUE(Run("pointer down 540 960"));
  ASSERT_TRUE(Run("pointer up 540 960"));
  EXPECT_EQ(scene->calls, (Calls{"down", "up", "click"})) << "the camera's ray hits the box";
  EXPECT_FLOAT_EQ(scene->events[0].screenPosition.y, 960) << "screen positions count from the bottom";
  scene->calls.clear();
  middle->GetObject().SetActive(true);
  ASSERT_TRUE(Run("pointer down 540 960"));
  ASSERT_TRUE(Run("pointer up 540 960"));
  EXPECT_EQ(middle->calls, (Calls{"down", "up", "click"}));
  EXPECT_TRUE(scene->calls.empty()) << "the element keeps the press from the scene behind it";
  ASSERT_TRUE(Run("pointer down 100 100"));
  ASSERT_TRUE(Run("pointer up 100 100"));
  EXPECT_TRUE(scene->calls.empty()) << "nothing there";
}

TEST_F(PointerCommandTest, MovesFollowThePressAndBecomeADragPastTheThreshold) {
  ASSERT_TRUE(Run("pointer down 270 384 1"));
  ASSERT_TRUE(Run("pointer move 275 384 1"));
  ASSERT_TRUE(Run("pointer move 540 960 1"));  // far off the tile: still the tile's
  ASSERT_TRUE(Run("pointer up 540 960 1"));
  EXPECT_EQ(side->calls, (Calls{"down", "move", "move", "drag", "up"})) << "released elsewhere: no click";
  EXPECT_EQ(side->events[0].pointerId, 1);
  EXPECT_TRUE(scene->calls.empty());
}

TEST_F(PointerCommandTest, EachPointerIdKeepsItsOwnPressAndAStrayReleaseIsIgnored) {
  ASSERT_TRUE(Run("pointer down 270 384 1"));
  ASSERT_TRUE(Run("pointer down 540 960 2"));
  ASSERT_TRUE(Run("pointer up 540 960 3"));  // never pressed
  ASSERT_TRUE(Run("pointer up 540 960 2"));
  ASSERT_TRUE(Run("pointer up 270 384 1"));
  EXPECT_EQ(side->calls, (Calls{"down", "up", "click"}));
  EXPECT_EQ(scene->calls, (Calls{"down", "up", "click"}));
  ASSERT_TRUE(Run("pointer move 270 384"));  // no press: a hover over what is under it
  EXPECT_EQ(side->calls.back(), "move");
}

TEST_F(PointerCommandTest, BadArgumentsSayWhatIsWrong) {
  for (const char* line :
       {"pointer tap 1 2", "pointer down x 2", "pointer down 1 nan", "pointer down 1 2 -1", "pointer down 1"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(Run(line));
  }
  EXPECT_TRUE(scene->calls.empty());
  EXPECT_TRUE(side->calls.empty());
}

}  // namespace
