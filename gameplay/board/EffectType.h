/*
 * Numbers the feedback effects and gives each a printable name. Which effects can be played
 * depends on the call: one form takes only a type, the other a type and a position.
 */
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers {

// Feedback effects; CorrectHighlighted and MemberBurst have no effect attached.
enum class EffectType : int {
  Correct = 0,
  Wrong = 1,
  CorrectHighlighted = 2,
  NeighbourMatch = 3,
  MemberSelect = 4,
  MemberBurst = 5,
};

}  // namespace Managers

template <>
struct Managers::EnumNames<Managers::EffectType> {
  // Index equals value, so 4 is MemberSelect. A value added to the enum needs its name at the same
  // index and a larger array size.
  static constexpr std::array<std::string_view, 6> names{"Correct",        "Wrong",        "CorrectHighlighted",
                                                         "NeighbourMatch", "MemberSelect", "MemberBurst"};
};

namespace Managers {

inline std::ostream& operator<<(std::ostream& stream, EffectType value) { return stream << Managers::EnumText(value); }

}  // namespace Managers
