#pragma once

#include <vector>

#include "core/GenericSingleton.h"
#include "platform/engine/Pointer.h"
#include "screens/pointers/ControlMode.h"

namespace Pointers {

class PointerController;

// Routes simultaneous touches to the controls by pointer id: a new finger takes the next free
// control, and keeps it, so the same finger id comes back to the same control.
class PointerManager : public GenericSingleton<PointerManager>, public engine::PointerHandler {
 public:
  std::vector<PointerController*> currents;

  [[nodiscard]] PointerController* GetPointer(int index) const;
  [[nodiscard]] bool GetPointerActivityStatusByIndex(int index) const;
  void SetControlMode(ControlMode mode);

  // A finger beyond the controls there are, or an up or drag of a finger no control carries, is
  // ignored.
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  [[nodiscard]] PointerController* Carrying(int pointerId) const;

  int _currentIndex = 0;
};

}  // namespace Pointers
