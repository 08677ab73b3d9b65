#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"

namespace Managers {

// A tap on the monitor drops the first pick, also while input is locked.
class MonitorClickListener : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override {}
  void OnPointerUp(const engine::PointerEvent&) override;
};

}  // namespace Managers
