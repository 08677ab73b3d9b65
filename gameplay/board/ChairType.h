#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers {

// A seat plain or covered in honey.
enum class ChairType : int {
  Default = 0,
  Honey = 1,
};

}  // namespace Managers

template <>
struct Managers::EnumNames<Managers::ChairType> {
  static constexpr std::array<std::string_view, 2> names{"Default", "Honey"};
};

namespace Managers {

inline std::ostream& operator<<(std::ostream& stream, ChairType value) { return stream << Managers::EnumText(value); }

}  // namespace Managers
