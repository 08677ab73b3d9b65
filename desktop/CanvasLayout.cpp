/*
 * Fits a canvas's reference size into the window with one scale for both axes, and centres what is
 * left over.
 */
#include "desktop/CanvasLayout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Ui.h"

namespace desktop {

CanvasLayout CanvasLayout::Fit(engine::Vec2 referenceSize, Viewport viewport) noexcept {
  const engine::Vec2 window{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
  if (referenceSize.x <= 0 || referenceSize.y <= 0) return {};
  // The tighter axis decides: 1080x1920 in a 1920x1080 window gives 0.5625 and offset (656.25, 0).
  // The floor keeps ToCanvas from dividing by zero in an empty window.
  const float scale = std::max(std::min(window.x / referenceSize.x, window.y / referenceSize.y), 1e-6f);
  return {scale, (window - referenceSize * scale) * 0.5f};
}

CanvasLayout CanvasLayout::ForWorld(const engine::World& world, Viewport viewport) {
  const std::vector<engine::UiCanvas*> canvases = engine::Ui::Canvases(world);
  const engine::Vec2 reference = canvases.empty() ? engine::Vec2{1080, 1920} : canvases.back()->referenceSize;
  return Fit(reference, viewport);
}

}  // namespace desktop
