#include "screens/effects/HammerSwing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace Managers::Canvases {
namespace {

constexpr float kRaiseSeconds = 0.18f;
constexpr float kBounceSeconds = 0.12f;
constexpr float kWindUpDegrees = -28;  // leaning back before the swing
constexpr float kStrikeDegrees = 90;   // lying flat, the head down on the point
constexpr float kBounceDegrees = 10;
// From the grip to the middle of the head, as a share of the picture's height: where the grip
// stands beside the point so that the turned head covers it.
constexpr float kReach = 0.73f;
// The struck point is the seat's; the head lands this much higher (a share of the picture's
// height), on the member sitting there.
constexpr float kLift = 0.3f;

float Progress(float seconds, float from, float to) { return std::clamp((seconds - from) / (to - from), 0.0f, 1.0f); }

// The turn of the hammer (degrees, counter-clockwise as seen) at a time.
float TurnAt(float seconds) {
  constexpr float kStrikeSeconds = HammerSwing::kStrikeSeconds;
  if (seconds < kRaiseSeconds) {
    const float t = Progress(seconds, 0, kRaiseSeconds);
    return kWindUpDegrees * (1 - (1 - t) * (1 - t));
  }
  if (seconds < kStrikeSeconds) {
    const float t = Progress(seconds, kRaiseSeconds, kStrikeSeconds);
    return kWindUpDegrees + (kStrikeDegrees - kWindUpDegrees) * t * t * t;  // faster and faster to the blow
  }
  const float bounce = Progress(seconds, kStrikeSeconds, kStrikeSeconds + kBounceSeconds);
  return kStrikeDegrees - kBounceDegrees * std::sin(std::numbers::pi_v<float> * bounce);
}

float OpacityAt(float seconds) {
  return 1 - Progress(seconds, HammerSwing::kStrikeSeconds + kBounceSeconds, HammerSwing::kSeconds);
}

}  // namespace

void HammerSwing::StrikeAt(engine::Vec2 canvasPoint) {
  _strikePoint = canvasPoint;
  _elapsed = 0;
  Pose();
}

void HammerSwing::Pose() {
  if (!_image) _image = GetObject().GetComponent<engine::UiImage>();
  engine::UiImage* image = _image.Get();
  if (!image) return;
  const float height = image->sizeDelta.y;
  image->SetCanvasPosition({_strikePoint.x + kReach * height, _strikePoint.y - kLift * height});
  image->GetTransform().SetLocalEulerAngles({0, 0, TurnAt(_elapsed)});
  image->color.a = OpacityAt(_elapsed);
}

void HammerSwing::OnFrame() {
  _elapsed += static_cast<float>(Time().DeltaTime());
  if (_elapsed >= kSeconds) {
    GetWorld().Destroy(GetObject());
    return;
  }
  Pose();
}

}  // namespace Managers::Canvases
