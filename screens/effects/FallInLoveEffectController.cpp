/*
 * Flies its object to a moving target frame by frame, then destroys it.
 */
#include "screens/effects/FallInLoveEffectController.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

engine::Routine FallInLoveEffectController::Go(engine::Ref<engine::SceneObject> target) {
  engine::Transform& transform = GetTransform();
  const engine::Vec3 start = transform.Position();
  float elapsed = 0;
  while (elapsed < time) {
    elapsed += static_cast<float>(GetWorld().Time().DeltaTime());
    const float k = curve.Evaluate(elapsed / time);
    // Measured from the fixed start, so 0.5 is halfway to the target's present place; if the
    // target vanishes, the effect waits where it is.
    if (target) transform.SetPosition(start + k * (target->GetTransform().Position() - start));
    co_await engine::NextFrame();
  }
  GetWorld().Destroy(GetObject());
}
