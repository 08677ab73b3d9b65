/*
 * Turns the real length of a frame into game and real time: the step is clamped, scaled for game
 * time, and added to two compensated sums.
 */
#include "platform/engine/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Neumaier's compensated summation: `error` carries the low bits each addition loses.
void AddCompensated(double& sum, double& error, double value) noexcept {
  const double total = sum + value;
  // The smaller operand is the one that loses bits, so the loss is worked out from it.
  if (std::abs(sum) >= std::abs(value)) error += (sum - total) + value;
  else error += (value - total) + sum;
  sum = total;
}

}  // namespace

void Clock::BeginFrame(double realDelta) noexcept {
  double step = std::max(realDelta, 0.0);
  // The clamp shortens real time too: under the default limit a 0.5 s frame adds 1/3 s.
  if (_settings.maxDeltaTime > 0) step = std::min(step, _settings.maxDeltaTime);
  ++_frameCount;
  _unscaledDeltaTime = step;
  _deltaTime = step * _timeScale;
  AddCompensated(_realTimeSum, _realTimeError, _unscaledDeltaTime);
  AddCompensated(_gameTimeSum, _gameTimeError, _deltaTime);
  _realTime = _realTimeSum + _realTimeError;
  _gameTime = _gameTimeSum + _gameTimeError;
}

}  // namespace engine
