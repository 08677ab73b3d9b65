#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class SceneObject;

// Where and how the pointer acted: a mouse button or a finger.
struct PointerEvent {
  Vec2 screenPosition{0, 0};
  Vec2 delta{0, 0};
  int pointerId = 0;
};

// Implemented by components that take pointer events on their object: UI elements, and scene
// objects with a collider. A release goes to the object that took the press.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
};

// Hands one event to every active handler on one object, as it is: no hit test and no click
// rule (the router applies those). For a script or a test that aims at an object directly.
class PointerHandlers {
 public:
  static void Down(SceneObject& target, const PointerEvent& event);
  static void Up(SceneObject& target, const PointerEvent& event);
  static void Click(SceneObject& target, const PointerEvent& event);
  static void Move(SceneObject& target, const PointerEvent& event);
  static void Drag(SceneObject& target, const PointerEvent& event);
  // A tap: press, release and click on the object, as a quick touch on it gives them.
  static void Tap(SceneObject& target, const PointerEvent& event = {});
};

// The pointers held down now (fingers, or the mouse button), in canvas units, first pressed
// first. The front ends keep it as they route pointer events; gameplay may poll it each frame.
class Touches {
 public:
  [[nodiscard]] static int Count() noexcept { return static_cast<int>(Held().size()); }
  [[nodiscard]] static Vec2 Position(int index) { return Held().at(static_cast<std::size_t>(index)).position; }
  static void Down(int pointerId, Vec2 canvasPoint) {
    Up(pointerId);
    Held().push_back({pointerId, canvasPoint});
  }
  static void Move(int pointerId, Vec2 canvasPoint) {
    for (Touch& touch : Held())
      if (touch.id == pointerId) touch.position = canvasPoint;
  }
  static void Up(int pointerId) {
    std::erase_if(Held(), [pointerId](const Touch& touch) { return touch.id == pointerId; });
  }
  static void Clear() noexcept { Held().clear(); }

 private:
  struct Touch {
    int id;
    Vec2 position;
  };
  static std::vector<Touch>& Held() {
    static std::vector<Touch> held;
    return held;
  }
};

// How far, in pixels, a pointer must move after a press before the UI calls it a drag.
class PointerSettings {
 public:
  static constexpr int kDefaultDragThreshold = 10;
  static void SetDragThreshold(int pixels) noexcept;
  [[nodiscard]] static int DragThreshold() noexcept;
};

}  // namespace engine
