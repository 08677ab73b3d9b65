#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers::Mission {

// The goal kinds that gameplay reports.
enum class MissionType : int {
  Egg = 0,
  Kiss = 1,
  Heart = 2,
  Box = 3,
  Pearl = 4,
  Ice = 5,
  Coal = 6,
  Honey = 7,
};

}  // namespace Managers::Mission

template <>
struct Managers::EnumNames<Managers::Mission::MissionType> {
  static constexpr std::array<std::string_view, 8> names{"Egg",   "Kiss", "Heart", "Box",
                                                         "Pearl", "Ice",  "Coal",  "Honey"};
};

namespace Managers::Mission {

// Prints the enumerator's name ("Egg"), or the number for a value outside the enumeration.
inline std::ostream& operator<<(std::ostream& stream, MissionType value) { return stream << Managers::EnumText(value); }

}  // namespace Managers::Mission
