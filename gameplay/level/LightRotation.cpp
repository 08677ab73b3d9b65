/*
 * Converts a light's quaternion, looked up by the caller, to Euler degrees.
 */
#include "gameplay/level/LightRotation.h"

#include "platform/engine/Log.h"

namespace Managers::Level {

std::optional<engine::Vec3> DirectionalLightRotation(std::optional<engine::Quat> directionalLight) {
  // This must come first: dereferencing an empty optional is undefined behaviour.
  if (!directionalLight) {
    engine::Log::Info("Directional Light isimli obje bulunamadı");
    return std::nullopt;
  }
  return engine::EulerDegrees(*directionalLight);
}

}  // namespace Managers::Level
