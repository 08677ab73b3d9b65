/*
 * Feeds made-up pointer samples through an InputRouter into a small scene and checks which object
 * or UI element reacts. The fixture builds that scene for each test; Send and Tap pass samples to
 * the router, and the tests then read the cube's recorder, the widgets' values or the router's own
 * state. The router remembers presses and the open dropdown from one sample to the next, so the
 * samples of a test depend on their order.
 */
#include "desktop/InputRouter.h"

#include <gtest/gtest.h>

#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "tests/desktop/PointerRecorder.h"
#include "tests/support/SceneTest.h"

namespace {

using desktop::PointerPhase;
using desktop::PointerSample;
using engine::Vec2;

// A camera looking at a cube with a collider; a canvas of the window's own size (1080x1920, so a
// canvas unit is a pixel) holds a button, a text, a slider and a dropdown away from the cube.
class InputRouterTest : public testing_support::SceneTest {
 protected:
  InputRouterTest() {
    engine::SceneObject& camera = world.CreateObject("Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
    engine::SceneObject& cube = world.CreateObject("Cube");
    cube.AddComponent<engine::BoxCollider>();
    cubeEvents = &cube.AddComponent<testing_support::PointerRecorder>();
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<engine::UiCanvas>();
    button = &AddElement<engine::UiButton>("Button", {540, 200}, {300, 100});
    button->onClick.Add(engine::Callback<>::Bind(this, 1, [this] { ++buttonClicks; }));
    slider = &AddElement<engine::UiSlider>("Slider", {540, 1500}, {400, 60});
    slider->minValue = 10;
    slider->maxValue = 50;
    dropdown = &AddElement<engine::UiDropdown>("Dropdown", {540, 1700}, {400, 80});
    dropdown->options = {"Türkçe", "English", "Deutsch"};
    RunFrames(20);  // new elements let presses go by at first
  }

  template <typename T>
  T& AddElement(const char* name, Vec2 at, Vec2 size) {
    T& element = world.CreateObject(name, &canvas->GetTransform()).AddComponent<T>();
    // With both anchors on the same corner the position is a plain offset and matches window
    // pixels: the slider placed at {540, 1500} is pressed at pixel {540, 1500}.
    element.anchorMin = element.anchorMax = {0, 0};
    element.anchoredPosition = at;
    element.sizeDelta = size;
    return element;
  }

  void Send(PointerPhase phase, Vec2 pixel, int pointer = 0) { router.Route(world, {phase, pointer, pixel}, viewport); }
  void Tap(Vec2 pixel) {
    Send(PointerPhase::Down, pixel);
    Send(PointerPhase::Up, pixel);
  }

  const desktop::Viewport viewport{1080, 1920};
  const Vec2 centre{540, 960};  // where the cube shows
  desktop::InputRouter router;
  testing_support::PointerRecorder* cubeEvents = nullptr;
  engine::SceneObject* canvas = nullptr;
  engine::UiButton* button = nullptr;
  engine::UiSlider* slider = nullptr;
  engine::UiDropdown* dropdown = nullptr;
  int buttonClicks = 0;
};

using Calls = std::vector<std::string>;

TEST_F(InputRouterTest, TapOnAColliderIsPressReleaseAndClick) {
  Tap(centre);
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up", "click"}));
  // Screen positions count from the bottom left.
  EXPECT_EQ(cubeEvents->events[0].screenPosition, (Vec2{540, 960}));
  // Pixels count down from the top, so pixel 900 in a window 1920 high is reported as 1920 - 900 =
  // 1020. Index 3 is the second tap's down, after the first tap's down, up and click.
  Tap({540, 900});
  EXPECT_EQ(cubeEvents->events[3].screenPosition, (Vec2{540, 1020}));
}

TEST_F(InputRouterTest, ReleaseAwayFromThePressedObjectIsNoClick) {
  Send(PointerPhase::Down, centre);
  // The cube still gets its release though the pointer has left it; only the click needs both ends
  // on the same object.
  Send(PointerPhase::Up, {100, 960});
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up"}));
}

TEST_F(InputRouterTest, ThePressOnAUiElementNeverReachesTheSceneBehind) {
  button->anchoredPosition = centre;  // over the cube
  Tap(centre);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_TRUE(cubeEvents->calls.empty());
}

TEST_F(InputRouterTest, UiThatTakesNoPressesLetsItThrough) {
  auto& label = AddElement<engine::UiText>("Label", centre, {400, 400});
  label.text = "ÖPÜCÜK";
  Tap(centre);
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up", "click"}));
}

TEST_F(InputRouterTest, MovesPastTheThresholdBecomeDragsWithTheirDelta) {
  Send(PointerPhase::Down, centre);
  // Four pixels stay below the threshold, so this gives a move without a drag. The next sample
  // gives a move and then a drag, whose delta runs from this sample and not from the press: 24 - 4
  // = 20 across, and -6 turned to 6.
  Send(PointerPhase::Move, centre + Vec2{4, 0});
  Send(PointerPhase::Move, centre + Vec2{24, -6});
  Send(PointerPhase::Up, centre + Vec2{24, -6});
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "move", "move", "drag", "up", "click"}));
  EXPECT_EQ(cubeEvents->events[3].delta, (Vec2{20, 6}));  // y grows upwards on the screen
}

TEST_F(InputRouterTest, TheReleaseGoesToThePressedObjectOfThatPointerOnly) {
  Send(PointerPhase::Down, centre, 1);
  Send(PointerPhase::Up, centre, 2);  // another finger that never pressed
  EXPECT_EQ(cubeEvents->calls, (Calls{"down"}));
  // Pointer 2's release has not used up pointer 1's press, so this one still completes the click.
  Send(PointerPhase::Up, centre, 1);
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up", "click"}));
}

TEST_F(InputRouterTest, ADestroyedPressedObjectGetsNoRelease) {
  Send(PointerPhase::Down, centre);
  world.Destroy(cubeEvents->GetObject());
  // The frame completes the destruction. After it cubeEvents must not be read, so the check below
  // asks the world.
  RunFrames(1);
  Send(PointerPhase::Up, centre);  // must not touch the dead object
  EXPECT_EQ(world.FindFirst<testing_support::PointerRecorder>(), nullptr);
}

TEST_F(InputRouterTest, SliderFollowsThePointerWithinItsRange) {
  const engine::UiRect rect = slider->Rect();
  // A quarter of the way along a range of 10 to 50 is 10 + 0.25 * 40 = 20.
  Send(PointerPhase::Down, {rect.x + rect.width * 0.25f, 1500});
  EXPECT_FLOAT_EQ(slider->Value(), 20);
  // Beyond its end the pressed slider still follows, held at its maximum.
  Send(PointerPhase::Move, {rect.x + rect.width * 2, 1500});
  EXPECT_FLOAT_EQ(slider->Value(), 50);
  Send(PointerPhase::Up, {rect.x + rect.width * 2, 1500});
  slider->interactable = false;
  // Were this press taken, the left edge would set the value to 10.
  Send(PointerPhase::Down, {rect.x, 1500});
  EXPECT_FLOAT_EQ(slider->Value(), 50);
}

TEST_F(InputRouterTest, DropdownOpensPicksAnOptionAndClosesModally) {
  Tap({540, 1700});
  ASSERT_EQ(router.OpenDropdown(), dropdown);
  const engine::UiRect second = desktop::InputRouter::DropdownOptionRect(*dropdown, 1);
  int changes = 0;
  dropdown->onValueChanged.Add(engine::Callback<int>::Bind(this, 2, [&](int) { ++changes; }));
  Tap({second.x + 10, second.y + second.height / 2});
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(router.OpenDropdown(), nullptr);

  // Open again and press elsewhere: the list closes and the press reaches nothing.
  Tap({540, 1700});
  // The cube shows here, so a press let through by the open list would appear in its calls.
  Tap(centre);
  EXPECT_EQ(router.OpenDropdown(), nullptr);
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_TRUE(cubeEvents->calls.empty());
}

TEST_F(InputRouterTest, ThePressedElementIsKnownUntilRelease) {
  Send(PointerPhase::Down, {540, 200});
  EXPECT_EQ(router.PressedElement(), button);
  Send(PointerPhase::Up, {540, 200});
  EXPECT_EQ(router.PressedElement(), nullptr);
}

}  // namespace
