#pragma once

#include <optional>

#include "platform/engine/Pointer.h"

namespace engine {

class Component;
class UiElement;

// Whether a press may act on a UI element. A panel that opens under a finger already on its way
// must not take that finger's release, nor a tap in its first moments on screen, which was aimed
// at what the panel now covers. So a press counts only when it reached the element itself (its
// down came there) at least kSettleSeconds after the element last came on screen, and the
// element has not come on screen again since. Whatever routes the pointer, a release that did not
// begin on the element, or began too early, does nothing.
class UiPressGate {
 public:
  static constexpr double kSettleSeconds = 0.3;

  // A press reached `element`.
  void Down(const UiElement& element, const PointerEvent& event);
  // Whether the release of `event`'s pointer ends a press that `element` takes.
  [[nodiscard]] bool Takes(const UiElement& element, const PointerEvent& event) const;
  // The same for a pointer handler on a UI element's object. A handler with no element on its
  // object takes every release.
  void Down(const Component& handler, const PointerEvent& event);
  [[nodiscard]] bool Takes(const Component& handler, const PointerEvent& event) const;

  // When a press on `element` first counts: kSettleSeconds after it last came on screen.
  [[nodiscard]] static double SettledAt(const UiElement& element);

 private:
  struct Press {
    int pointerId = 0;
    double began = 0;  // real time
  };
  std::optional<Press> _press;  // the latest: a second finger on the same element replaces the first
};

}  // namespace engine
