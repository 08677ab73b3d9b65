/*
 * Chains two timed straight moves with a pause between them, then destroys the object.
 */
#include "screens/effects/KissSliderFillUI.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace UI {

void KissSliderFillUI::SetDataAndMove(engine::Vec3 firstDestination, engine::Vec3 lastDestination) {
  // Stored before the routine starts, because MoveRoutine reads both points from the fields.
  _firstDestination = firstDestination;
  _lastDestination = lastDestination;
  StartRoutine(MoveRoutine());
}

engine::Routine KissSliderFillUI::MoveRoutine() {
  co_await MoveTo(_firstDestination, firstDestinationTime);
  co_await engine::WaitSeconds(0.2);
  co_await MoveTo(_lastDestination, lastDestinationTime);
  GetWorld().Destroy(GetObject());
}

engine::Routine KissSliderFillUI::MoveTo(engine::Vec3 destination, float time) {
  engine::Transform& transform = GetTransform();
  const engine::Vec3 start = transform.Position();
  float elapsed = 0;
  while (elapsed < time) {
    elapsed += static_cast<float>(GetWorld().Time().DeltaTime());
    // The clamp stops a long frame from overshooting: 0.4 s into a 0.3 s move gives 1, exactly the
    // destination.
    transform.SetPosition(start + std::clamp(elapsed / time, 0.0f, 1.0f) * (destination - start));
    co_await engine::NextFrame();
  }
}

}  // namespace UI
