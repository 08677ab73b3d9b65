#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace UI {

// Moves its object to a first point, pauses 0.2 s, moves it to a second point and removes it.
class KissSliderFillUI : public engine::Component {
 public:
  float firstDestinationTime = 0.3f;
  float lastDestinationTime = 0.3f;
  float waitTime = 0.2f;  // counted in TopTime only; the pause itself is a fixed 0.2 s

  [[nodiscard]] engine::Vec3 FirstDestination() const noexcept { return _firstDestination; }
  void SetFirstDestination(engine::Vec3 value) noexcept { _firstDestination = value; }
  [[nodiscard]] engine::Vec3 LastDestination() const noexcept { return _lastDestination; }
  void SetLastDestination(engine::Vec3 value) noexcept { _lastDestination = value; }
  [[nodiscard]] float TopTime() const noexcept { return firstDestinationTime + lastDestinationTime + waitTime; }

  void SetDataAndMove(engine::Vec3 firstDestination, engine::Vec3 lastDestination);
  [[nodiscard]] engine::Routine MoveRoutine();
  // A straight move to a world point over `time`, landing on it; with `time` of 0 or less it
  // does not move.
  [[nodiscard]] engine::Routine MoveTo(engine::Vec3 destination, float time);

 private:
  engine::Vec3 _firstDestination{0, 0, 0};
  engine::Vec3 _lastDestination{0, 0, 0};
};

}  // namespace UI
