#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers::PowerUp {

// The power-ups; the remote first-gift amounts use the same numbers.
enum class PowerUpType : int {
  CupidArrow = 0,
  Shuffle = 1,
  Seal = 2,
};

}  // namespace Managers::PowerUp

template <>
struct Managers::EnumNames<Managers::PowerUp::PowerUpType> {
  static constexpr std::array<std::string_view, 3> names{"CupidArrow", "Shuffle", "Seal"};
};

namespace Managers::PowerUp {

// Prints the enumerator's name ("Seal"), or the number for a value outside the enumeration.
inline std::ostream& operator<<(std::ostream& stream, PowerUpType value) { return stream << Managers::EnumText(value); }

}  // namespace Managers::PowerUp
