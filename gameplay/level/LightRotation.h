#pragma once

#include <optional>

#include "platform/engine/Math.h"

namespace Managers::Level {

// The editor action behind "get light rotation": the rotation of the scene's "Directional
// Light" as Euler degrees in [0, 360), or nothing (logged) when the scene has no such object.
[[nodiscard]] std::optional<engine::Vec3> DirectionalLightRotation(std::optional<engine::Quat> directionalLight);

}  // namespace Managers::Level
