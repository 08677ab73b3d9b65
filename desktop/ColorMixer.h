#pragma once

#include <cmath>

#include "platform/engine/Math.h"
#include "platform/engine/PostProcess.h"

namespace desktop {

// The colour mixer every drawn colour goes through (the colour-vision filter composed with the
// stage's look): the scene's shader applies it per pixel, the UI to its vertex colours, the
// background to its clear colour. Linear, so blending the mixed colours equals mixing the blend.
[[nodiscard]] inline bool IsIdentity(const engine::ColorMatrix& matrix) noexcept {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (std::fabs(matrix[row][column] - engine::kIdentityColorMatrix[row][column]) > 1e-6f) return false;
  return true;
}

[[nodiscard]] inline engine::Color Mix(const engine::ColorMatrix& m, engine::Color c) noexcept {
  const auto row = [&](int r) {
    const float value = m[r][0] * c.r + m[r][1] * c.g + m[r][2] * c.b;
    return value < 0 ? 0.0f : value > 1 ? 1.0f : value;
  };
  return {row(0), row(1), row(2), c.a};
}

}  // namespace desktop
