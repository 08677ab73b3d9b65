#pragma once

#include <cstdint>

namespace engine {

// Times are sums of frame steps in doubles. Comparing a time with a due time, or counting the steps
// that cover a span, allows this much slack, so a wait of exactly k steps does not come out one
// frame long through rounding.
inline constexpr double kTimeEpsilon = 1e-9;

struct ClockSettings {
  // A frame longer than this is counted as this long, so a hitch does not jump animations.
  // 0 turns the clamp off (unit tests step exactly what they ask for).
  double maxDeltaTime = 1.0 / 3.0;
  double fixedDeltaTime = 0.02;
};

// The frame clock. The front end pushes real time in once per frame; everything else reads it.
// Game time is scaled by the time scale (0 stops it); real time is not.
class Clock {
 public:
  explicit Clock(ClockSettings settings = {}) : _settings(settings) {}

  // Starts a frame that covers `realDelta` seconds. The time scale in force now applies to the
  // whole frame, so a change made during a frame takes effect from the next one.
  void BeginFrame(double realDelta) noexcept;

  [[nodiscard]] std::uint64_t FrameCount() const noexcept { return _frameCount; }
  [[nodiscard]] double DeltaTime() const noexcept { return _deltaTime; }
  [[nodiscard]] double UnscaledDeltaTime() const noexcept { return _unscaledDeltaTime; }
  [[nodiscard]] double GameTime() const noexcept { return _gameTime; }
  [[nodiscard]] double RealTime() const noexcept { return _realTime; }
  [[nodiscard]] double TimeScale() const noexcept { return _timeScale; }
  void SetTimeScale(double scale) noexcept { _timeScale = scale < 0 ? 0 : scale; }
  [[nodiscard]] double FixedDeltaTime() const noexcept { return _settings.fixedDeltaTime; }
  [[nodiscard]] const ClockSettings& Settings() const noexcept { return _settings; }

 private:
  ClockSettings _settings;
  std::uint64_t _frameCount = 0;
  double _deltaTime = 0;
  double _unscaledDeltaTime = 0;
  // Compensated sums: a long run of 1/60 s steps adds up to k/60 without drifting.
  double _gameTime = 0;
  double _gameTimeSum = 0;
  double _gameTimeError = 0;
  double _realTime = 0;
  double _realTimeSum = 0;
  double _realTimeError = 0;
  double _timeScale = 1;
};

}  // namespace engine
