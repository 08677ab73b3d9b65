#include "platform/engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  GetTransform().Settle();
  _material = std::move(material);
  _ownsMaterial = false;
}

const Material* Renderer::SharedMaterial() const noexcept {
  GetTransform().Settle();
  return _material.get();
}

Material& Renderer::GetMaterial() {
  GetTransform().Settle();
  if (!_material) {
    _material = std::make_shared<Material>();
    _ownsMaterial = true;
  } else if (!_ownsMaterial) {
    _material = std::make_shared<Material>(*_material);
    _ownsMaterial = true;
  }
  return *_material;
}

std::optional<Vec3> Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& transform = GetTransform();
  const Vec3 local = glm::inverse(transform.Rotation()) * (world - transform.Position());
  if (local.z <= 1e-6f) return std::nullopt;
  const float focal = 1.0f / std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  const float x = local.x * focal / (aspect * local.z);
  const float y = local.y * focal / local.z;
  return Vec3{(x + 1) * 0.5f * screenSize.x, (1 - y) * 0.5f * screenSize.y, local.z};
}

namespace {

// Every camera alive, in any world: a handful at most. Never destroyed, so a world that
// outlives the statics (one held in a static of its own) still finds it at its end.
std::vector<Camera*>& AllCameras() {
  static auto* cameras = new std::vector<Camera*>();
  return *cameras;
}

// No two worlds share a scene version, so the version alone tells a search of another world.
struct MainCameraSearch {
  std::uint64_t version = 0;
  Camera* camera = nullptr;
};
MainCameraSearch lastSearch;

}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

Camera::~Camera() {
  std::erase(AllCameras(), this);
  if (lastSearch.camera == this) lastSearch = {};
}

// The search, over the cameras alone, runs again only once the scene has changed since the last.
Camera* Camera::Main() {
  World* world = World::Current();
  if (!world) return nullptr;
  if (lastSearch.version != world->SceneVersion())
    lastSearch = {world->SceneVersion(), world->FirstInSceneOrder<Camera>(AllCameras())};
  return lastSearch.camera;
}

}  // namespace engine
