#pragma once

#include "desktop/CameraView.h"
#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace desktop {

// A canvas's reference rectangle fitted into the window, keeping its aspect (letterboxed):
// pixel = offset + canvas point * scale.
struct CanvasLayout {
  float scale = 1;
  engine::Vec2 offset{0, 0};

  [[nodiscard]] static CanvasLayout Fit(engine::Vec2 referenceSize, Viewport viewport) noexcept;
  // The mapping the window draws and hit-tests with: the top canvas's reference size fitted.
  [[nodiscard]] static CanvasLayout ForWorld(const engine::World& world, Viewport viewport);
  [[nodiscard]] engine::Vec2 ToCanvas(engine::Vec2 pixel) const noexcept { return (pixel - offset) / scale; }
  [[nodiscard]] engine::Vec2 ToPixels(engine::Vec2 canvas) const noexcept { return offset + canvas * scale; }
};

}  // namespace desktop
