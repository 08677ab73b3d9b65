#include "platform/engine/Renderer.h"

#include "platform/engine/World.h"

namespace engine {

Material& Renderer::GetMaterial() {
  if (_materials.empty()) {
    _materials.push_back(std::make_shared<Material>());
    _ownsFirst = true;
  } else if (!_ownsFirst) {
    _materials.front() = std::make_shared<Material>(*_materials.front());
    _ownsFirst = true;
  }
  return *_materials.front();
}

Camera* Camera::Main() {
  World* world = World::Current();
  return world ? world->FindFirst<Camera>() : nullptr;
}

}  // namespace engine
