#pragma once

#include <optional>

#include "gameplay/features/PowerUpType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/UiPressGate.h"

namespace engine {
class UiText;
class UiElement;
}  // namespace engine

namespace Managers::PowerUp {

class PowerUpController;

// One power-up's button: its stock as a number, usable while the stock is above 0. A release
// presses it (when the press began on its face once the bar was on screen); the press itself does
// nothing.
class PowerUpButton : public engine::Component, public engine::PointerHandler {
 public:
  PowerUpController* powerUpController = nullptr;
  PowerUpType powerUpOnTile = PowerUpType::Shuffle;
  engine::UiText* countText = nullptr;
  engine::UiText* label = nullptr;  // the power-up's name on the face
  // The drawn face, sized with the button's scale (its size at the resting scale); its texts grow
  // and shrink with it, never below the least size a text is drawn at.
  engine::UiElement* face = nullptr;
  engine::Vec2 restSize{200, 200};
  bool IsActive = false;

  static constexpr double kResizeTime = 0.33;
  // The face follows half the scale's change: armed, it grows by a sixth, and beside an armed one
  // it shrinks by a sixth, still wide enough for its name at the least text size.
  static constexpr float kFaceSpread = 0.5f;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  void ButtonPress();
  void UpdateTile();
  void SetData() { UpdateTile(); }
  // Animates the local scale to `scale` over 0.33 s, replacing a running resize.
  void SetButtonSize(float scale);
  void ResetButtonSizes() { SetButtonSize(0.3f); }

 private:
  void ApplyScale(float scale);
  engine::Routine ButtonSizeRoutine(float scale);
  engine::RoutineHandle _buttonSizeRoutine;
  void ScaleText(engine::UiText* text, std::optional<float>& restFontSize, float factor);
  std::optional<engine::Color> _faceColor;  // the face's own colour, kept while it is drawn faded
  std::optional<float> _labelFontSize;      // the texts' sizes at the resting scale
  std::optional<float> _countFontSize;
  engine::UiPressGate _pressGate;
};

}  // namespace Managers::PowerUp
