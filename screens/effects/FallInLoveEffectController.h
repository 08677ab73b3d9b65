#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

// A particle effect that flies from where it was made to a target that may move, along a curve,
// and then removes itself.
class FallInLoveEffectController : public engine::Component {
 public:
  float time = 0.6f;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Each frame the flight heads for the target where it is now; the curve's value is not limited,
  // so a curve may overshoot. With `time` of 0 or less the effect goes at once.
  [[nodiscard]] engine::Routine Go(engine::Ref<engine::SceneObject> target);
};
