/*
 * Defines the two mixer states and their printable texts; each value is also its place in the name
 * table, so Mute, 1, matches names[1], and both must change together.
 */
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers::Sound {

// A mixer group audible or muted.
enum class SnapshotType : int {
  On = 0,
  Mute = 1,
};

}  // namespace Managers::Sound

template <>
struct Managers::EnumNames<Managers::Sound::SnapshotType> {
  static constexpr std::array<std::string_view, 2> names{"On", "Mute"};
};

namespace Managers::Sound {

inline std::ostream& operator<<(std::ostream& stream, SnapshotType value) {
  return stream << Managers::EnumText(value);
}

}  // namespace Managers::Sound
