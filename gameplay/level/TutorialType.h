#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers::Level::Tutorial {

// The lesson of a round.
enum class TutorialType : int {
  None = 0,
  FirstRound = 1,
  GoalsAndMissions = 2,
  Shuffle = 3,
  Cupid = 4,
  Seal = 5,
  FallInLove = 6,
};

}  // namespace Managers::Level::Tutorial

template <>
struct Managers::EnumNames<Managers::Level::Tutorial::TutorialType> {
  static constexpr std::array<std::string_view, 7> names{"None",  "FirstRound", "GoalsAndMissions", "Shuffle",
                                                         "Cupid", "Seal",       "FallInLove"};
};

namespace Managers::Level::Tutorial {

// Prints the enumerator's name ("None"), or the number for a value outside the enumeration.
inline std::ostream& operator<<(std::ostream& stream, TutorialType value) {
  return stream << Managers::EnumText(value);
}

}  // namespace Managers::Level::Tutorial
