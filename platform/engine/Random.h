#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The seedable random generator. Integer draws are uniform in [min, max), float draws uniform
// in [min, max] with both ends included, as the game's code expects. The draws are computed here,
// not by the standard distributions, so a seed gives the same game on every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);
  [[nodiscard]] std::uint64_t SeedValue() const noexcept { return _seed; }

  // Uniform in [min, max); returns min when the range is empty.
  [[nodiscard]] int Range(int min, int max);
  // Uniform in [min, max], both included.
  [[nodiscard]] float Range(float min, float max);
  // Uniform in [0, 1], both included.
  [[nodiscard]] float Value();

  // A second seed drawn from `seed` (one splitmix64 step), for a stream that must not follow
  // the first one's draws.
  [[nodiscard]] static std::uint64_t Derive(std::uint64_t seed) noexcept;

 private:
  std::uint64_t _seed = 0;
  std::mt19937_64 _engine;
};

}  // namespace engine
