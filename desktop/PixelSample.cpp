/*
 * Expresses one window pixel in each space the pointer router needs.
 */
#include "desktop/PixelSample.h"

#include "desktop/CanvasLayout.h"

namespace desktop {

engine::PointerSample RouterSample(const engine::World& world, const PixelSample& sample, Viewport viewport) {
  // Only this position flips y: at height 1920, pixel y 100 becomes 1820.
  const engine::Vec2 screenPosition{sample.pixel.x, static_cast<float>(viewport.height) - sample.pixel.y};
  return {sample.phase, sample.pointerId, CanvasLayout::ForWorld(world, viewport).ToCanvas(sample.pixel),
          screenPosition, CameraView::FromWorld(world, viewport).ScreenRay(sample.pixel)};
}

}  // namespace desktop
