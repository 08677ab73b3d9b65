/*
 * Turns pointer events into a 2D move value and sends it out through callbacks. The joystick and
 * free-move values are worked out as the events arrive, while the damped value is worked out in
 * the fixed step, which also reports the current value for as long as a press lasts. The start
 * routine waits for isReady, and until then a press raises nothing. A damped release may come
 * late: the fixed step first plays out an ease-out, then raises OnMovePressUp.
 */
#include "screens/pointers/PointerController.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Ui.h"

namespace Pointers {
namespace {

// One axis of the free-move rectangle: the inset span maps to -1..1. A rectangle with no inner
// span (no size, or an inset of half or more) gives 0 rather than dividing by zero.
float FreeAxis(float at, float size, float inset) {
  // With a size of 1000 and an inset of 0.1 the span is 800, so 100 maps to -1, 500 to 0 and 900
  // to 1.
  const float span = size - 2 * size * inset;
  if (span == 0) return 0;
  return 2 * (at - size * inset) / span - 1;
}

}  // namespace

void PointerController::OnStart() { StartRoutine(StartWhenReady()); }

engine::Routine PointerController::StartWhenReady() {
  if (autoStart) isReady = true;
  engine::Application::SetTargetFrameRate(60);
  while (!isReady) co_await engine::NextFrame();
  engine::PointerSettings::SetDragThreshold(1);
  if (activeControl == ControlMode::None) activeControl = ControlMode::JoystickMove;
  // Raised even when the mode was chosen beforehand, so listeners always learn the starting mode.
  OnControlModeChanged.Raise(activeControl);
}

float PointerController::ScaleFactor() const { return canvas ? canvas->scaleFactor : 1.0f; }

bool PointerController::InMoveMode() const noexcept {
  return activeControl == ControlMode::JoystickMove || activeControl == ControlMode::DampedMove ||
         activeControl == ControlMode::FreeMove;
}

void PointerController::SetControlMode(ControlMode newControl) {
  activeControl = newControl;
  OnControlModeChanged.Raise(activeControl);
}

void PointerController::OnPointerDown(const engine::PointerEvent& event) {
  activeState = PointerState::Down;
  if (!isReady) return;
  isPressing = true;
  // A new press ends an ease-out still running from the last one and refills its countdown for the
  // coming release.
  if (smoothEaseOut) {
    isDampingDownForEaseOut = false;
    realSmoothTime = smoothTime;
  }
  pointerDownPosition = event.screenPosition;
  if (HandleControl(event, PointerState::Down)) OnPressStart.Raise();
}

void PointerController::OnDrag(const engine::PointerEvent& event) {
  activeState = PointerState::Drag;
  if (isReady && isPressing) HandleControl(event, PointerState::Drag);
}

void PointerController::OnPointerUp(const engine::PointerEvent& event) {
  activeState = PointerState::Up;
  if (!isReady) return;
  isPressing = false;
  if (!HandleControl(event, PointerState::Up)) return;
  // A cancel takes the place of the release: the flag is used up, and neither the ease-out nor
  // OnMovePressUp follows.
  if (maybeCanceledIsTriggered) {
    maybeCanceledIsTriggered = false;
    OnPressCancel.Raise();
    return;
  }
  if (activeControl == ControlMode::DampedMove && smoothEaseOut) isDampingDownForEaseOut = true;
  else OnMovePressUp.Raise(lastMoveValue);
}

bool PointerController::HandleControl(const engine::PointerEvent& event, PointerState state) {
  switch (activeControl) {
    case ControlMode::JoystickMove:
      if (state == PointerState::Down) diff = lastMoveValue = {0, 0};
      if (state == PointerState::Drag) HandleJoystickMoveValue(event);
      return true;
    case ControlMode::DampedMove:
      if (state == PointerState::Down) lastMoveValue = {0, 0};
      // Only the target is stored here. The fixed step does the following, so its pace does not
      // depend on how often drag events come.
      if (state == PointerState::Drag) lastPosition = event.screenPosition;
      return true;
    case ControlMode::FreeMove:
      lastMoveValue = GetMoveValueNormalized(event.screenPosition / ScaleFactor());
      return true;
    default:
      return false;
  }
}

void PointerController::HandleJoystickMoveValue(const engine::PointerEvent& event) {
  const engine::Vec2 radius = joystickRadius * ScaleFactor();
  // A joystick of no radius has no travel: it reports no move.
  if (radius.x == 0 || radius.y == 0) {
    lastMoveValue = {0, 0};
    return;
  }
  // The offset is measured in radii: at scale 1 and a radius of 250, a drag of 125 to the right
  // gives (0.5, 0).
  engine::Vec2 v = (event.screenPosition - pointerDownPosition) / radius;
  const float m = glm::length(v);
  const engine::Vec2 n = m > 0.00001f ? v / m : engine::Vec2{0, 0};
  if (m > static_cast<float>(moveThreshold))
    pointerDownPosition += joystickRadius * n * (m - static_cast<float>(moveThreshold));
  if (m > 1) v = n;
  lastMoveValue = v;
}

void PointerController::HandleJoystickMoveValue(engine::Vec2 position) { lastMoveValue = position; }

engine::Vec2 PointerController::GetMoveValueNormalized(engine::Vec2 position) const {
  engine::Vec2 value{FreeAxis(position.x, rectSize.x, freeMoveOffset.x),
                     FreeAxis(position.y, rectSize.y, freeMoveOffset.y)};
  // The axes are clamped separately, so a corner gives (1, 1), which is longer than 1.
  if (asNormalized) value = glm::clamp(value, engine::Vec2{-1, -1}, engine::Vec2{1, 1});
  return value;
}

void PointerController::HandleDampedHorizontalValue() {
  const engine::Vec2 d = lastPosition - pointerDownPosition;
  const bool resting = std::abs(d.x) < 0.05f && std::abs(d.y) < 0.05f;
  const engine::Vec2 value = resting ? engine::Vec2{0, 0} : d;
  // A follower with no full-scale distance reports no move instead of an infinite one.
  lastMoveValue = maxChangeValue != 0 ? value / maxChangeValue : engine::Vec2{0, 0};
  // The value above uses the offset before the anchor moves. With a step of 0.02 s and a speed of
  // 3, t is 0.06: an offset of 50 moves the anchor by 3 and leaves 47, so the value of a still
  // finger fades towards 0. The clamp keeps the anchor from overshooting the finger.
  const float t = std::clamp(static_cast<float>(Time().FixedDeltaTime()) * dampingSpeed, 0.0f, 1.0f);
  pointerDownPosition += d * t;
  const float length = glm::length(lastMoveValue);
  if (length > 1) lastMoveValue /= length;
}

void PointerController::OnFixedStep() {
  if (isReady && isPressing) {
    if (!InMoveMode()) return;
    if (activeControl == ControlMode::DampedMove && activeState == PointerState::Drag) HandleDampedHorizontalValue();
    OnMovePressing.Raise(lastMoveValue);
    return;
  }
  if (activeControl != ControlMode::DampedMove || !isDampingDownForEaseOut) return;
  // The ease-out raises no OnMovePressing. With 0.25 s and steps of 0.02 s, 13 steps damp the
  // value and the 14th raises the release.
  if (realSmoothTime > 0) {
    realSmoothTime -= static_cast<float>(Time().FixedDeltaTime());
    HandleDampedHorizontalValue();
    return;
  }
  isDampingDownForEaseOut = false;
  realSmoothTime = 0;
  OnMovePressUp.Raise(lastMoveValue);
}

}  // namespace Pointers
