/*
 * Hands out class numbers 1 to 511 without a lock, each once, then 0.
 */
#include "platform/engine/ComponentCast.h"

namespace engine {

std::uint16_t ComponentCast::Next() noexcept {
  static std::atomic<std::uint16_t> last{0};
  std::uint16_t current = last.load(std::memory_order_relaxed);
  // A failed exchange reloads `current`, so the limit is tested again before the next try.
  while (current + 1u < kNumbered)
    if (last.compare_exchange_weak(current, static_cast<std::uint16_t>(current + 1), std::memory_order_relaxed))
      return static_cast<std::uint16_t>(current + 1);
  return 0;
}

}  // namespace engine
