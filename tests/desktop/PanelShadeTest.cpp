// Every panel's shade, in windows of other shapes than the phone's: the painter draws it over the
// whole window, and it takes the presses there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Script.h"
#include "desktop/CanvasLayout.h"
#include "desktop/UiPainter.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "tests/app/ScriptedGame.h"

namespace {

// Every object of the world, shown or hidden.
std::vector<engine::SceneObject*> AllObjects(const engine::World& world) {
  std::vector<engine::SceneObject*> all;
  std::vector<engine::SceneObject*> stack = world.Roots();
  while (!stack.empty()) {
    engine::SceneObject* object = stack.back();
    stack.pop_back();
    all.push_back(object);
    for (const engine::Transform* child : object->GetTransform().Children()) stack.push_back(&child->Object());
  }
  return all;
}

// The pictures that take presses across their whole canvas: the shades behind the dialogs.
std::vector<const engine::UiImage*> Shades(const engine::World& world) {
  std::vector<const engine::UiImage*> shades;
  for (const engine::SceneObject* object : AllObjects(world))
    if (const auto* image = object->GetComponent<engine::UiImage>())
      if (image->raycastTarget && image->CoversCanvas() && !dynamic_cast<const engine::UiButton*>(image))
        shades.push_back(image);
  return shades;
}

engine::SceneObject* Named(const engine::World& world, const std::string& path) {
  for (engine::SceneObject* object : AllObjects(world))
    if (object->Path() == path) return object;
  return nullptr;
}

// A player's game: no developer panel.
class PanelShade : public testing_support::ScriptedGame<> {
 protected:
  PanelShade() : ScriptedGame(0, false) {}
};

TEST_F(PanelShade, CoversTheWholeWindowAtEveryShapeAndTakesPressesBesideTheCanvas) {
  ASSERT_TRUE(app::RunUntilGameScene(frontEnd));
  frontEnd.RunFrames(1);
  engine::World& world = frontEnd.GetGame().World();
  const std::vector<const engine::UiImage*> shades = Shades(world);
  std::vector<std::string> paths;
  for (const engine::UiImage* shade : shades) paths.push_back(shade->GetObject().Path());
  for (const char* panel :
       {"SuccessUI", "ExtraMoveUI", "FailureUI", "ExtraHealthUI", "LivesOffer", "Settings/Shade", "ColorBlind/Shade"}) {
    bool found = false;
    for (const std::string& path : paths) found = found || path.find(panel) != std::string::npos;
    EXPECT_TRUE(found) << panel << " has a shade";
  }
  for (const desktop::Viewport window : {desktop::Viewport{540, 960}, desktop::Viewport{1280, 720},
                                         desktop::Viewport{1920, 1080}, desktop::Viewport{2560, 1080}})
    for (const engine::UiImage* shade : shades) {
      SCOPED_TRACE(shade->GetObject().Path() + " in " + std::to_string(window.width) + "x" +
                   std::to_string(window.height));
      const desktop::CanvasLayout layout = desktop::CanvasLayout::Fit({1080, 1920}, window);
      const engine::UiRect drawn = desktop::UiPainter::DrawnRect(*shade, layout, window);
      EXPECT_LE(drawn.x, 0);
      EXPECT_LE(drawn.y, 0);
      EXPECT_GE(drawn.x + drawn.width, static_cast<float>(window.width));
      EXPECT_GE(drawn.y + drawn.height, static_cast<float>(window.height));
    }
  // Open, a shade takes a press at the window's left edge, beside the portrait canvas.
  engine::SceneObject* screen = Named(world, "Canvas/EndLevel");
  engine::SceneObject* success = Named(world, "Canvas/EndLevel/SuccessUI");
  ASSERT_TRUE(screen && success);
  screen->SetActive(true);
  success->SetActive(true);
  const desktop::CanvasLayout wide = desktop::CanvasLayout::Fit({1080, 1920}, {1280, 720});
  const engine::UiElement* hit = engine::Ui::HitTest(world, wide.ToCanvas({5, 360}));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetObject().Path(), "Canvas/EndLevel/SuccessUI");
}

}  // namespace
