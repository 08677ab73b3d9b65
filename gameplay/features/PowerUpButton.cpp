#include "gameplay/features/PowerUpButton.h"

#include <algorithm>
#include <optional>
#include <string>

#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/TutorialManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Ui.h"
#include "screens/SFXManager.h"

namespace Managers::PowerUp {
namespace {

// The face's size at `scale`, as a share of its resting size.
float FaceFactor(float scale) { return 1 + (scale / PowerUpController::kRestScale - 1) * PowerUpButton::kFaceSpread; }

}  // namespace

void PowerUpButton::OnPointerDown(const engine::PointerEvent& event) { _pressGate.Down(*this, event); }

void PowerUpButton::OnPointerUp(const engine::PointerEvent& event) {
  if (_pressGate.Takes(*this, event) && IsActive) ButtonPress();
}

void PowerUpButton::ButtonPress() {
  // While a power-up lesson's panel waits, the buttons answer to the lesson: the taught one's
  // press is the panel's tap, the others do nothing until the panel is gone.
  using Level::Tutorial::TutorialManager;
  const auto* tutorial = TutorialManager::Instance();
  if (const auto taught = tutorial ? tutorial->WaitingPowerUpLesson() : std::nullopt) {
    if (*taught != powerUpOnTile) return;
    TutorialManager::TutorialAction.Raise();
  } else if (powerUpController) {
    powerUpController->PowerUp(powerUpOnTile);
  }
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  UpdateTile();
}

void PowerUpButton::UpdateTile() {
  const int stock = PowerUpController::Stock(powerUpOnTile);
  if (countText) countText->text = std::to_string(stock);
  IsActive = stock > 0;
  // An empty button is drawn faded: it takes no press.
  if (auto* image = dynamic_cast<engine::UiImage*>(face)) {
    if (!_faceColor) _faceColor = image->color;
    image->color =
        IsActive ? *_faceColor : engine::Color{_faceColor->r * 0.5f, _faceColor->g * 0.5f, _faceColor->b * 0.5f, 0.6f};
  }
}

void PowerUpButton::ScaleText(engine::UiText* text, std::optional<float>& restFontSize, float factor) {
  if (!text) return;
  if (!restFontSize) restFontSize = text->fontSize;
  text->fontSize = std::max(*restFontSize * factor, std::min(*restFontSize, engine::UiText::kLeastFontSize));
}

void PowerUpButton::ApplyScale(float scale) {
  GetTransform().SetLocalScale({scale, scale, scale});
  const float factor = FaceFactor(scale);
  if (face) face->sizeDelta = restSize * factor;
  ScaleText(label, _labelFontSize, factor);
  ScaleText(countText, _countFontSize, factor);
}

void PowerUpButton::SetButtonSize(float scale) {
  StopRoutine(_buttonSizeRoutine);
  // A hidden button runs no routine; it takes its size at once.
  if (!GetObject().ActiveInHierarchy()) {
    ApplyScale(scale);
    return;
  }
  _buttonSizeRoutine = StartRoutine(ButtonSizeRoutine(scale));
}

engine::Routine PowerUpButton::ButtonSizeRoutine(float scale) {
  const float start = GetTransform().LocalScale().x;
  double elapsed = 0;
  while (true) {
    elapsed += Time().DeltaTime();
    const float t = static_cast<float>(std::clamp(elapsed / kResizeTime, 0.0, 1.0));
    ApplyScale(start + (scale - start) * t);
    if (elapsed >= kResizeTime) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace Managers::PowerUp
