#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Routine.h"
#include "screens/pointers/ControlMode.h"

namespace engine {
class UiCanvas;
}

namespace Pointers {

// A touch area that turns presses and drags into a move value: a floating joystick, a damped
// follower, or an absolute position inside a rectangle. The value leaves through the callbacks.
class PointerController : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kNoPointer = -999;

  [[nodiscard]] int ID() const noexcept { return _id; }
  void SetID(int id) noexcept { _id = id; }

  bool autoStart = false;
  ControlMode activeControl = ControlMode::None;
  engine::Vec2 freeMoveOffset{0.1f, 0.1f};
  bool asNormalized = true;
  float dampingSpeed = 3;
  float maxChangeValue = 100;
  bool smoothEaseOut = true;
  float smoothTime = 0.25f;
  engine::Vec2 joystickRadius{250, 250};
  int moveThreshold = 20;
  double deadZone = 30;

  engine::MulticastDelegate<engine::Vec2> OnMovePressing;
  engine::MulticastDelegate<engine::Vec2> OnMovePressUp;
  engine::MulticastDelegate<> OnPressStart;
  engine::MulticastDelegate<> OnPressCancel;
  engine::MulticastDelegate<int> OnPressEnd;
  engine::MulticastDelegate<ControlMode> OnControlModeChanged;

  engine::UiCanvas* canvas = nullptr;  // its scale factor turns screen units into canvas units
  engine::Vec2 rectSize{0, 0};
  engine::Vec2 rectOffset{0, 0};
  engine::Vec2 pointerDownPosition{0, 0};
  engine::Vec2 lastPosition{0, 0};
  engine::Vec2 lastMoveValue{0, 0};
  float realSmoothTime = 0.25f;
  bool maybeCanceledIsTriggered = false;
  bool isDampingDownForEaseOut = false;
  bool isPressing = false;
  bool isReady = false;
  engine::Vec2 diff{0, 0};
  PointerState activeState = PointerState::Down;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

  void SetControlMode(ControlMode newControl);
  void SetControlMode(int newControl) { SetControlMode(static_cast<ControlMode>(newControl)); }
  void SetDampingSpeed(float value) noexcept { dampingSpeed = value; }
  void SetMaxChangeValue(float value) noexcept { maxChangeValue = value; }
  void SetSmoothTimeValue(float value) noexcept { smoothTime = value; }
  void SetSmoothEaseOutValue(bool value) noexcept { smoothEaseOut = value; }
  [[nodiscard]] ControlMode ActiveControl() const noexcept { return activeControl; }
  [[nodiscard]] bool IsPressing() const noexcept { return isPressing; }

  bool HandleControl(const engine::PointerEvent& event, PointerState state);
  void HandleJoystickMoveValue(const engine::PointerEvent& event);
  void HandleJoystickMoveValue(engine::Vec2 position);  // nothing calls it: a joystick value set as it is
  void HandleDampedHorizontalValue();
  void PrepareDampedHorizontalValue(engine::Vec2 position) noexcept { lastPosition = position; }
  // The free-move value of a position in canvas units: the inset rectangle maps to -1..1.
  [[nodiscard]] engine::Vec2 GetMoveValueNormalized(engine::Vec2 position) const;

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  engine::Routine StartWhenReady();
  [[nodiscard]] float ScaleFactor() const;
  [[nodiscard]] bool InMoveMode() const noexcept;

  int _id = kNoPointer;
};

}  // namespace Pointers
