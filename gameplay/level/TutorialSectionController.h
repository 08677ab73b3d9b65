#pragma once

#include "gameplay/level/TutorialType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/UiPressGate.h"

namespace Managers::Level::Tutorial {

// A lesson's panel. A release on it moves the lesson on, except on the first-round and
// fall-in-love panels, which only show; a press does nothing. A panel that has just come on
// screen lets a press go by (see UiPressGate).
class TutorialSectionController : public engine::Component, public engine::PointerHandler {
 public:
  TutorialType type = TutorialType::None;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  engine::UiPressGate _pressGate;
};

}  // namespace Managers::Level::Tutorial
