#pragma once

#include "desktop/CameraView.h"
#include "platform/engine/Math.h"

namespace desktop {

// A canvas's reference rectangle fitted into the window, keeping its aspect (letterboxed):
// pixel = offset + canvas point * scale.
struct CanvasLayout {
  float scale = 1;
  engine::Vec2 offset{0, 0};

  [[nodiscard]] static CanvasLayout Fit(engine::Vec2 referenceSize, Viewport viewport) noexcept;
  [[nodiscard]] engine::Vec2 ToCanvas(engine::Vec2 pixel) const noexcept { return (pixel - offset) / scale; }
  [[nodiscard]] engine::Vec2 ToPixels(engine::Vec2 canvas) const noexcept { return offset + canvas * scale; }
};

}  // namespace desktop
