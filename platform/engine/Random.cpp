#include "platform/engine/Random.h"

#include <limits>

namespace engine {

void Random::Seed(std::uint64_t seed) {
  _seed = seed;
  _engine.seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection sampling: drop the top values that would bias the modulo.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t draw = 0;
  do {
    draw = _engine();
  } while (draw >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  // 2^24 + 1 evenly spaced values from 0 to 1: both ends can come up, and every value is exact.
  constexpr std::uint64_t kSteps = 1u << 24;
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % (kSteps + 1);
  std::uint64_t draw = 0;
  do {
    draw = _engine();
  } while (draw >= limit);
  return static_cast<float>(static_cast<double>(draw % (kSteps + 1)) / static_cast<double>(kSteps));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  const float value = min + (max - min) * Value();
  return value > max ? max : value;
}

std::uint64_t Random::Derive(std::uint64_t seed) noexcept {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace engine
