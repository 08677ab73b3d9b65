/*
 * Fades the screen between its resting look and a glow, depending on whether any spot has a child.
 * The material is written only when the level or the material has changed.
 */
#include "gameplay/board/MonitorGlow.h"

#include <algorithm>

#include "platform/engine/Clock.h"
#include "platform/engine/Transform.h"

namespace Managers {

void MonitorGlow::OnLateFrame() {
  if (!screen) return;
  bool showing = false;
  for (const engine::Transform* spot : spots) showing = showing || (spot && spot->ChildCount() > 0);
  // With a fade of 0.3 seconds, a frame of 0.03 seconds moves the level by 0.1; a fade of zero or
  // less switches at once.
  const float step = fadeSeconds > 0 ? static_cast<float>(Time().DeltaTime()) / fadeSeconds : 1.0f;
  _level = std::clamp(_level + (showing ? step : -step), 0.0f, 1.0f);

  // A new material from the stage becomes the resting look.
  if (screen->SharedMaterial() != _own) {
    if (const engine::Material* given = screen->SharedMaterial()) {
      _base = given->color;
      _baseEmission = given->GetFloat("_Emission", 0);
    }
    _own = &screen->GetMaterial();
    // The level stays within 0 and 1, so -1 never equals it and forces a repaint.
    _applied = -1;
  }
  if (_level == _applied) return;
  _applied = _level;
  const engine::Color glow = light && light->SharedMaterial() ? light->SharedMaterial()->color : engine::Color{};
  const float t = _level * brightness;
  engine::Material& material = screen->GetMaterial();
  // At full level and brightness 0.45, a red of 0.2 under a light of 1.0 becomes 0.56. Alpha keeps
  // its resting value.
  material.color = {_base.r + (glow.r - _base.r) * t, _base.g + (glow.g - _base.g) * t,
                    _base.b + (glow.b - _base.b) * t, _base.a};
  material.SetFloat("_Emission", _baseEmission + (1 - _baseEmission) * _level * 0.8f);
}

}  // namespace Managers
