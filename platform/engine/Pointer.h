#pragma once

#include "platform/engine/Math.h"

namespace engine {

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

// How far, in pixels, a pointer must move after a press before the UI calls it a drag.
class PointerSettings {
 public:
  static constexpr int kDefaultDragThreshold = 10;
  static void SetDragThreshold(int pixels) noexcept;
  [[nodiscard]] static int DragThreshold() noexcept;
};

}  // namespace engine
