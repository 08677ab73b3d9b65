#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"

namespace Pointers {

// A marker that follows a drag across the screen.
class MyPointer : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override {}
  void OnPointerUp(const engine::PointerEvent&) override {}
  void OnDrag(const engine::PointerEvent& event) override;
};

// A placeholder the kit's scenes carry; it does nothing.
class TouchManager : public engine::Component {};

}  // namespace Pointers
