/*
 * Hands each pointer event to the control that carries its pointer id. A press binds an unknown id
 * to the control at _currentIndex, and later drags and ups find that control through the id stored
 * in it.
 */
#include "screens/pointers/PointerManager.h"

#include "screens/pointers/PointerController.h"

namespace Pointers {

PointerController* PointerManager::GetPointer(int index) const {
  if (index < 0 || index >= static_cast<int>(currents.size())) return nullptr;
  return currents[static_cast<std::size_t>(index)];
}

bool PointerManager::GetPointerActivityStatusByIndex(int index) const {
  const PointerController* control = GetPointer(index);
  return control && control->isPressing;
}

void PointerManager::SetControlMode(ControlMode mode) {
  for (PointerController* control : currents)
    if (control) control->SetControlMode(mode);
}

PointerController* PointerManager::Carrying(int pointerId) const {
  for (PointerController* control : currents)
    if (control && control->ID() == pointerId) return control;
  return nullptr;
}

void PointerManager::OnPointerDown(const engine::PointerEvent& event) {
  PointerController* control = Carrying(event.pointerId);
  if (!control) {
    control = GetPointer(_currentIndex);
    if (!control) return;
    // The index moves on only when a control was found, so presses beyond the last control leave
    // it unchanged. An up does not clear the id, which is how a returning finger finds its control
    // again.
    ++_currentIndex;
    control->SetID(event.pointerId);
  }
  control->OnPointerDown(event);
}

void PointerManager::OnPointerUp(const engine::PointerEvent& event) {
  if (PointerController* control = Carrying(event.pointerId)) control->OnPointerUp(event);
}

void PointerManager::OnDrag(const engine::PointerEvent& event) {
  if (PointerController* control = Carrying(event.pointerId)) control->OnDrag(event);
}

}  // namespace Pointers
