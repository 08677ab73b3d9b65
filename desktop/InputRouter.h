#pragma once

#include <map>
#include <optional>

#include "desktop/CameraView.h"
#include "desktop/CanvasLayout.h"
#include "platform/engine/Object.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"

namespace engine {
class World;
}

namespace desktop {

enum class PointerPhase { Down, Move, Up };

// One pointer event as the window reports it: pixels of the drawable from the top left.
// Pointer 0 is the mouse; touches count from 1.
struct PointerSample {
  PointerPhase phase = PointerPhase::Down;
  int pointerId = 0;
  engine::Vec2 pixel{0, 0};
};

// Turns pointer samples into the scene's pointer events. A press goes to the UI element on top
// under it (hit-tested in canvas units); only when no element takes it does a ray from the camera
// pick a collider, so a press on the UI never reaches the scene behind it. The release, moves and
// drags go to the object that took the press; a release over that same object is also a click.
// Sliders follow the pointer and dropdowns open a list of their options.
//
// Run it in the world's input phase (World::Post), so handlers see the frame's state.
// PointerEvent::screenPosition is in pixels from the bottom left, as screen coordinates are.
class InputRouter {
 public:
  static constexpr float kDragThreshold = 10;  // pixels a press moves before it is a drag

  void Route(engine::World& world, const PointerSample& sample, Viewport viewport);
  // A release that something over the game took (the ad card): the press it ends, if this router
  // holds one, ends without a click, as a release away from the pressed object does.
  void Cancel(const PointerSample& release, Viewport viewport);

  // What the painter shows: the element held down, and the dropdown whose list is open.
  [[nodiscard]] const engine::UiElement* PressedElement() const;
  [[nodiscard]] const engine::UiDropdown* OpenDropdown() const { return _openDropdown.Get(); }

  // The canvas mapping used for hit tests: the top canvas's reference size fitted to the window.
  [[nodiscard]] static CanvasLayout LayoutFor(const engine::World& world, Viewport viewport);
  // Where option `index` of an open dropdown list lies, in canvas units: a column under the box.
  [[nodiscard]] static engine::UiRect DropdownOptionRect(const engine::UiDropdown& dropdown, int index);

 private:
  struct Press {
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::UiElement> element;  // set when the UI took the press
    engine::Vec2 start{0, 0};
    engine::Vec2 last{0, 0};
    bool dragging = false;
  };

  // The object under a pixel: the UI element on top, else the nearest collider.
  struct Hit {
    engine::SceneObject* object = nullptr;
    engine::UiElement* element = nullptr;
  };
  [[nodiscard]] static Hit HitAt(const engine::World& world, engine::Vec2 pixel, Viewport viewport);
  [[nodiscard]] bool RouteToOpenDropdown(const engine::World& world, engine::Vec2 pixel, Viewport viewport);
  static void FollowSlider(engine::UiSlider& slider, engine::Vec2 canvasPoint);

  void Down(engine::World& world, const PointerSample& sample, Viewport viewport);
  void Move(engine::World& world, const PointerSample& sample, Viewport viewport);
  void Up(engine::World& world, const PointerSample& sample, Viewport viewport);

  std::map<int, Press> _presses;
  engine::Ref<engine::UiDropdown> _openDropdown;
};

}  // namespace desktop
