#pragma once

namespace AdPack {

// Where a full-screen ad request stands: none, on screen, or closed and finishing its outcome.
enum class AdRequestState { Idle, Showing, Closing };

[[nodiscard]] constexpr const char* AdRequestStateName(AdRequestState state) noexcept {
  switch (state) {
    case AdRequestState::Idle:
      return "idle";
    case AdRequestState::Showing:
      return "showing";
    case AdRequestState::Closing:
      return "closing";
  }
  return "?";
}

}  // namespace AdPack
