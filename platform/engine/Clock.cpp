#include "platform/engine/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realDelta) noexcept {
  double step = std::max(realDelta, 0.0);
  if (_settings.maxDeltaTime > 0) step = std::min(step, _settings.maxDeltaTime);
  ++_frameCount;
  _unscaledDeltaTime = step;
  _deltaTime = step * _timeScale;
  _realTime += _unscaledDeltaTime;
  _gameTime += _deltaTime;
}

}  // namespace engine
