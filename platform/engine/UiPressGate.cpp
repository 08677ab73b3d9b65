/*
 * Filters pointer releases by when and where their press began. Down stores the latest pointer id
 * and real time, and Takes compares them with the element's settling time; the Component overloads
 * look up the element on the handler's object and pass the call on.
 */
#include "platform/engine/UiPressGate.h"

#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace engine {

void UiPressGate::Down(const UiElement& element, const PointerEvent& event) {
  _press = Press{event.pointerId, element.GetWorld().Time().RealTime()};
}

bool UiPressGate::Takes(const UiElement& element, const PointerEvent& event) const {
  if (!_press || _press->pointerId != event.pointerId) return false;
  // ShownAt is read at release, so an element shown again after the press fails the test. Shown at
  // 10.0, a press at 10.2 is refused and one at 10.3 taken.
  return _press->began >= SettledAt(element) - kTimeEpsilon;
}

void UiPressGate::Down(const Component& handler, const PointerEvent& event) {
  if (const auto* element = handler.GetObject().GetComponent<UiElement>()) Down(*element, event);
}

bool UiPressGate::Takes(const Component& handler, const PointerEvent& event) const {
  const auto* element = handler.GetObject().GetComponent<UiElement>();
  return !element || Takes(*element, event);
}

double UiPressGate::SettledAt(const UiElement& element) { return element.ShownAt() + kSettleSeconds; }

}  // namespace engine
