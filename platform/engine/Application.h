#pragma once

namespace engine {

// What the game asks of the application as a whole; a front end reads it and paces itself.
class Application {
 public:
  static constexpr int kPlatformDefaultFrameRate = -1;

  static void SetTargetFrameRate(int framesPerSecond) noexcept;
  // The frame rate asked for, or kPlatformDefaultFrameRate when nothing asked.
  [[nodiscard]] static int TargetFrameRate() noexcept;
};

}  // namespace engine
