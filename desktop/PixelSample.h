#pragma once

#include "desktop/CameraView.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerRouter.h"

namespace engine {
class World;
}

namespace desktop {

using PointerPhase = engine::PointerPhase;

// One pointer event as the window reports it: pixels of the drawable from the top left.
// Pointer 0 is the mouse; touches count from 1.
struct PixelSample {
  PointerPhase phase = PointerPhase::Down;
  int pointerId = 0;
  engine::Vec2 pixel{0, 0};
};

// The pointer router's sample for a window pixel: the canvas point under it (the top canvas
// fitted to the window, as it is drawn), its screen position from the bottom left, and the ray
// from the camera through it, as the scene is drawn.
[[nodiscard]] engine::PointerSample RouterSample(const engine::World& world, const PixelSample& sample,
                                                 Viewport viewport);

}  // namespace desktop
