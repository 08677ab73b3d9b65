#include "platform/engine/UiPressGate.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace engine {

void UiPressGate::Down(const UiElement& element, const PointerEvent& event) {
  _press = Press{event.pointerId, element.GetWorld().Time().RealTime()};
}

bool UiPressGate::Takes(const UiElement& element, const PointerEvent& event) const {
  if (!_press || _press->pointerId != event.pointerId) return false;
  return _press->began - element.ShownAt() >= kSettleSeconds - kTimeEpsilon;
}

}  // namespace engine
