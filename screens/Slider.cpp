/*
 * Moves a transform vertically by the pointer's travel between events while a press lasts.
 */
#include "screens/Slider.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Transform.h"

namespace KissScreen {

void Slider::OnPointerDown(const engine::PointerEvent& event) {
  _sliding = true;
  _startPoint = event.screenPosition.y;
}

void Slider::OnPointerMove(const engine::PointerEvent& event) {
  if (!_sliding) return;
  const float height = event.screenPosition.y;
  if (camTransform) {
    engine::Vec3 position = camTransform->Position();
    // A rising pointer coordinate lowers the transform: 50 units at slideSpeed 1 and a 0.02 second
    // frame move it down by 1.
    position.y -= (height - _startPoint) * slideSpeed * static_cast<float>(Time().DeltaTime());
    camTransform->SetPosition(position);
  }
  _startPoint = height;
}

void Slider::OnPointerUp(const engine::PointerEvent&) { _sliding = false; }

}  // namespace KissScreen
