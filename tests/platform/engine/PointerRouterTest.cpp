// The one pointer router the window and the script feed: the UI first, the scene behind it only
// where no element takes the press, releases and drags following the press, clicks, sliders,
// dropdown lists and the held pointers.
#include "platform/engine/PointerRouter.h"

#include <gtest/gtest.h>

#include "platform/engine/Physics.h"
#include "tests/support/PointerRecorder.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::PointerPhase;
using engine::Vec2;
using Calls = std::vector<std::string>;

// A cube with a collider at the origin, picked by rays straight along +z (a hundred canvas units
// a metre, the canvas centre on the cube); a 1080x1920 canvas holds a button, a slider and a
// dropdown away from the cube.
class PointerRouterTest : public testing_support::SceneTest {
 protected:
  PointerRouterTest() {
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
  ~PointerRouterTest() override {
    engine::Touches::Clear();
    engine::PointerSettings::SetDragThreshold(engine::PointerSettings::kDefaultDragThreshold);
  }

  template <typename T>
  T& AddElement(const char* name, Vec2 at, Vec2 size) {
    T& element = world.CreateObject(name, &canvas->GetTransform()).AddComponent<T>();
    element.anchorMin = element.anchorMax = {0, 0};
    element.anchoredPosition = at;
    element.sizeDelta = size;
    return element;
  }

  static engine::PointerSample Sample(PointerPhase phase, Vec2 point, int pointer) {
    const engine::Ray ray{{(point.x - 540) / 100, (960 - point.y) / 100, -10}, {0, 0, 1}};
    return {phase, pointer, point, {point.x, 1920 - point.y}, ray};
  }
  void Send(PointerPhase phase, Vec2 point, int pointer = 0) { router.Route(world, Sample(phase, point, pointer)); }
  void Tap(Vec2 point) {
    Send(PointerPhase::Down, point);
    Send(PointerPhase::Up, point);
  }

  const Vec2 centre{540, 960};  // on the cube
  engine::PointerRouter router;
  testing_support::PointerRecorder* cubeEvents = nullptr;
  engine::SceneObject* canvas = nullptr;
  engine::UiButton* button = nullptr;
  engine::UiSlider* slider = nullptr;
  engine::UiDropdown* dropdown = nullptr;
  int buttonClicks = 0;
};

TEST_F(PointerRouterTest, ATapOnAColliderIsPressReleaseAndClickAtItsScreenPosition) {
  Tap(centre);
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up", "click"}));
  EXPECT_EQ(cubeEvents->events[0].screenPosition, (Vec2{540, 960}));
  Tap({540, 930});
  EXPECT_EQ(cubeEvents->events[3].screenPosition, (Vec2{540, 990}));
}

TEST_F(PointerRouterTest, AReleaseAwayFromThePressedObjectIsNoClick) {
  Send(PointerPhase::Down, centre);
  Send(PointerPhase::Up, {100, 960});
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up"}));
}

TEST_F(PointerRouterTest, APressOnTheUiNeverReachesTheSceneBehindIt) {
  button->anchoredPosition = centre;  // over the cube
  Tap(centre);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_TRUE(cubeEvents->calls.empty());
  // A text takes no presses: it lets them through.
  button->anchoredPosition = {540, 200};
  AddElement<engine::UiText>("Label", centre, {400, 400}).text = "ÖPÜCÜK";
  Tap(centre);
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up", "click"}));
}

TEST_F(PointerRouterTest, WithoutARayOnlyTheUiTakesPresses) {
  router.Route(world, {PointerPhase::Down, 0, centre, centre, std::nullopt});
  router.Route(world, {PointerPhase::Up, 0, centre, centre, std::nullopt});
  EXPECT_TRUE(cubeEvents->calls.empty());
  router.Route(world, {PointerPhase::Down, 0, {540, 200}, {540, 1720}, std::nullopt});
  router.Route(world, {PointerPhase::Up, 0, {540, 200}, {540, 1720}, std::nullopt});
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(PointerRouterTest, MovesPastTheDragThresholdBecomeDragsWithTheirDelta) {
  Send(PointerPhase::Down, centre);
  Send(PointerPhase::Move, centre + Vec2{4, 0});
  Send(PointerPhase::Move, centre + Vec2{24, -6});
  Send(PointerPhase::Up, centre + Vec2{24, -6});
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "move", "move", "drag", "up", "click"}));
  EXPECT_EQ(cubeEvents->events[3].delta, (Vec2{20, 6}));  // y grows upwards on the screen

  // The threshold is the game's setting, for every pointer.
  cubeEvents->calls.clear();
  engine::PointerSettings::SetDragThreshold(1);
  Send(PointerPhase::Down, centre, 3);
  Send(PointerPhase::Move, centre + Vec2{2, 0}, 3);
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "move", "drag"}));
}

TEST_F(PointerRouterTest, AMoveWithNoPressGoesToWhatIsUnderThePointer) {
  Send(PointerPhase::Move, centre);
  Send(PointerPhase::Move, {100, 100});
  EXPECT_EQ(cubeEvents->calls, (Calls{"move"}));
}

TEST_F(PointerRouterTest, TheReleaseGoesToThePressedObjectOfThatPointerOnly) {
  Send(PointerPhase::Down, centre, 1);
  Send(PointerPhase::Up, centre, 2);  // another finger that never pressed
  EXPECT_EQ(cubeEvents->calls, (Calls{"down"}));
  Send(PointerPhase::Up, centre, 1);
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up", "click"}));
}

TEST_F(PointerRouterTest, ADestroyedPressedObjectGetsNoRelease) {
  Send(PointerPhase::Down, centre);
  world.Destroy(cubeEvents->GetObject());
  RunFrames(1);
  Send(PointerPhase::Up, centre);  // must not touch the dead object
  EXPECT_EQ(world.FindFirst<testing_support::PointerRecorder>(), nullptr);
}

TEST_F(PointerRouterTest, ACancelledPressEndsWithoutAClick) {
  Send(PointerPhase::Down, centre, 1);
  ASSERT_EQ(engine::Touches::Count(), 1);
  router.Cancel(Sample(PointerPhase::Up, centre, 1));
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up"}));
  EXPECT_EQ(engine::Touches::Count(), 0);
  Send(PointerPhase::Up, centre, 1);  // the press is over: nothing more
  EXPECT_EQ(cubeEvents->calls, (Calls{"down", "up"}));
}

TEST_F(PointerRouterTest, HeldPointersAreTheTouchesInCanvasUnitsFirstPressedFirst) {
  Send(PointerPhase::Down, {100, 100}, 1);
  Send(PointerPhase::Down, {900, 1800}, 2);
  Send(PointerPhase::Move, {120, 140}, 1);
  ASSERT_EQ(engine::Touches::Count(), 2);
  EXPECT_EQ(engine::Touches::Position(0), (Vec2{120, 140}));
  EXPECT_EQ(engine::Touches::Position(1), (Vec2{900, 1800}));
  Send(PointerPhase::Up, {120, 140}, 1);
  ASSERT_EQ(engine::Touches::Count(), 1);
  EXPECT_EQ(engine::Touches::Position(0), (Vec2{900, 1800}));
}

TEST_F(PointerRouterTest, ASliderFollowsThePointerWithinItsRange) {
  const engine::UiRect rect = slider->Rect();
  Send(PointerPhase::Down, {rect.x + rect.width * 0.25f, 1500});
  EXPECT_FLOAT_EQ(slider->Value(), 20);
  EXPECT_EQ(router.PressedElement(), slider);
  Send(PointerPhase::Move, {rect.x + rect.width * 2, 1500});
  EXPECT_FLOAT_EQ(slider->Value(), 50);
  Send(PointerPhase::Up, {rect.x + rect.width * 2, 1500});
  EXPECT_EQ(router.PressedElement(), nullptr);
  slider->interactable = false;
  Send(PointerPhase::Down, {rect.x, 1500});
  EXPECT_FLOAT_EQ(slider->Value(), 50);
}

TEST_F(PointerRouterTest, ADropdownOpensPicksAnOptionAndClosesModally) {
  Tap({540, 1700});
  ASSERT_EQ(router.OpenDropdown(), dropdown);
  const engine::UiRect second = engine::PointerRouter::DropdownOptionRect(*dropdown, 1);
  int changes = 0;
  dropdown->onValueChanged.Add(engine::Callback<int>::Bind(this, 2, [&](int) { ++changes; }));
  Tap({second.x + 10, second.y + second.height / 2});
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(router.OpenDropdown(), nullptr);

  // Open again and press elsewhere: the list closes and the press reaches nothing.
  Tap({540, 1700});
  Tap(centre);
  EXPECT_EQ(router.OpenDropdown(), nullptr);
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_TRUE(cubeEvents->calls.empty());
}

}  // namespace
