#pragma once

#include <array>
#include <string>

namespace Managers::Level {

// A post-processing profile: a linear colour mixer, out = matrix × (r, g, b).
struct ProfileData {
  std::string name;
  std::array<std::array<float, 3>, 3> colorMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

}  // namespace Managers::Level
