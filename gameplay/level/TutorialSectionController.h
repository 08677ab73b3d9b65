#pragma once

#include "gameplay/level/TutorialType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"

namespace Managers::Level::Tutorial {

// A lesson's panel. A release on it moves the lesson on, except on the first-round and
// fall-in-love panels, which only show; a press does nothing.
class TutorialSectionController : public engine::Component, public engine::PointerHandler {
 public:
  TutorialType type = TutorialType::None;

  void OnPointerDown(const engine::PointerEvent&) override {}
  void OnPointerUp(const engine::PointerEvent&) override;
};

}  // namespace Managers::Level::Tutorial
