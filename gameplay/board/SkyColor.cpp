/*
 * Copies the sky material's colour to the camera background every late frame.
 */
#include "gameplay/board/SkyColor.h"

namespace Managers {

void SkyColor::OnLateFrame() {
  if (!sky || !camera) return;
  if (const engine::Material* paint = sky->SharedMaterial()) camera->background = paint->color;
}

}  // namespace Managers
