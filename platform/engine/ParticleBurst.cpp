/*
 * Adds each frame's time to the age; reaching `lifetime` exactly ends it.
 */
#include "platform/engine/ParticleBurst.h"

#include "platform/engine/World.h"

namespace engine {

void ParticleBurst::OnFrame() {
  _age += static_cast<float>(Time().DeltaTime());
  if (_age >= lifetime) GetWorld().Destroy(GetObject());
}

}  // namespace engine
