#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"

namespace engine {
class Transform;
}

namespace KissScreen {

// An invisible drag surface that slides a transform up and down with the pointer, with no limit.
class Slider : public engine::Component, public engine::PointerHandler {
 public:
  float slideSpeed = 1.0f;
  engine::Transform* camTransform = nullptr;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerMove(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  [[nodiscard]] bool Sliding() const noexcept { return _sliding; }

 private:
  float _startPoint = 0;
  bool _sliding = false;
};

}  // namespace KissScreen
