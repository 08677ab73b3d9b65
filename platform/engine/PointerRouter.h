#pragma once

#include <map>
#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"

namespace engine {

class World;

enum class PointerPhase { Down, Move, Up };

// One pointer sample as a front end or a script hands it over, already mapped: where it lies on
// the canvas (canvas units from the top left), where on the screen (pixels from the bottom left,
// what handlers read) and the ray from the camera through it (none without a camera).
struct PointerSample {
  PointerPhase phase = PointerPhase::Down;
  int pointerId = 0;  // 0 the mouse; fingers count from 1
  Vec2 canvasPoint{0, 0};
  Vec2 screenPosition{0, 0};
  std::optional<Ray> ray;
};

// Turns pointer samples into the scene's pointer events, for the window and the script alike. A
// press goes to the UI element on top under it; only when no element takes it does the ray pick a
// collider, so a press on the UI never reaches the scene behind it. The moves, drags (past the
// drag threshold) and the release go to the object that took the press; a release over that same
// object is also a click. Sliders follow the pointer and a dropdown opens a list of its options.
// The held pointers are kept in `Touches`.
//
// Run it in the world's input phase (World::Post), so handlers see the frame's state.
class PointerRouter {
 public:
  void Route(World& world, const PointerSample& sample);
  // A release that something over the game took (the ad card): the press it ends, if one is
  // held, ends without a click, as a release away from the pressed object does.
  void Cancel(const PointerSample& release);

  // What a painter shows: the element held down, and the dropdown whose list is open.
  [[nodiscard]] const UiElement* PressedElement() const;
  [[nodiscard]] const UiDropdown* OpenDropdown() const { return _openDropdown.Get(); }

  // Where option `index` of an open dropdown list lies, in canvas units: a column under the box.
  [[nodiscard]] static UiRect DropdownOptionRect(const UiDropdown& dropdown, int index);

 private:
  struct Press {
    Ref<SceneObject> target;
    Ref<UiElement> element;  // set when the UI took the press
    Vec2 start{0, 0};        // screen positions
    Vec2 last{0, 0};
    bool dragging = false;
  };

  // The object under a sample: the UI element on top, else the nearest collider on the ray.
  struct Hit {
    SceneObject* object = nullptr;
    UiElement* element = nullptr;
  };
  [[nodiscard]] static Hit HitAt(const World& world, const PointerSample& sample);
  [[nodiscard]] bool RouteToOpenDropdown(Vec2 canvasPoint);
  static void FollowSlider(UiSlider& slider, Vec2 canvasPoint);

  void Down(World& world, const PointerSample& sample);
  void Move(World& world, const PointerSample& sample);
  void Up(World& world, const PointerSample& sample);

  std::map<int, Press> _presses;
  Ref<UiDropdown> _openDropdown;
};

}  // namespace engine
