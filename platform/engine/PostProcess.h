#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace engine {

using ColorMatrix = std::array<std::array<float, 3>, 3>;

inline constexpr ColorMatrix kIdentityColorMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// A post-processing profile: a linear colour mixer, out = colorMatrix × (r, g, b).
struct PostProcessProfile {
  std::string name;
  ColorMatrix colorMatrix = kIdentityColorMatrix;
};

// Applies a profile to what the camera sees; a global volume applies everywhere in the scene.
// An empty profile applies nothing.
class PostProcessVolume : public Component {
 public:
  bool isGlobal = false;
  std::shared_ptr<const PostProcessProfile> profile;
};

// a × b: the mixer that applies b, then a.
[[nodiscard]] ColorMatrix Compose(const ColorMatrix& a, const ColorMatrix& b) noexcept;

}  // namespace engine
