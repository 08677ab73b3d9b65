#include "desktop/SceneBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/ParticleBurst.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace desktop {
namespace {

constexpr float kParticleSize = 0.14f;  // metres across at the start of a particle's life

InstanceData MakeInstance(const glm::mat4& model, const engine::Color& color, float fill, float emission) {
  InstanceData instance;
  instance.model = model;
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  instance.normal0 = normal[0];
  instance.normal1 = normal[1];
  instance.normal2 = normal[2];
  instance.color = {color.r, color.g, color.b, color.a};
  instance.params = {std::clamp(fill, 0.0f, 1.0f), std::clamp(emission, 0.0f, 1.0f), 0, 0};
  return instance;
}

bool Degenerate(const glm::mat4& model) { return std::abs(glm::determinant(glm::mat3(model))) < 1e-12f; }

// A repeatable value in [0, 1) per particle, so a burst looks the same on every frame it is drawn.
float Hash01(std::uint32_t seed, std::uint32_t index, std::uint32_t salt) {
  std::uint32_t h = seed * 747796405u + index * 2891336453u + salt * 277803737u + 1u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / 16777216.0f;
}

void AddParticles(SceneBatch& batch, const engine::ParticleBurst& burst) {
  const float life = burst.lifetime > 0 ? std::clamp(burst.Age() / burst.lifetime, 0.0f, 1.0f) : 1.0f;
  const engine::Transform& transform = burst.GetTransform();
  const engine::Vec3 origin = transform.Position();
  const float scale = std::max({transform.LossyScale().x, transform.LossyScale().y, transform.LossyScale().z});
  const bool confetti = burst.look.find("confetti") != std::string::npos;
  const std::size_t shape = SceneBatch::ShapeIndex(confetti ? engine::MeshShape::Cube : engine::MeshShape::Sphere);
  const float travel = 1 - (1 - life) * (1 - life);  // fast out, slowing down
  const int count = std::clamp(burst.count, 0, 256);
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::uint32_t>(i);
    // Directions spread over the upper part of a sphere: bursts fly up and out.
    const float azimuth = 6.2831853f * Hash01(burst.seed, index, 1);
    const float elevation = -0.3f + 1.6f * Hash01(burst.seed, index, 2);
    const float speed = 0.6f + 0.4f * Hash01(burst.seed, index, 3);
    const engine::Vec3 direction{std::cos(azimuth) * std::cos(elevation), std::sin(elevation),
                                 std::sin(azimuth) * std::cos(elevation)};
    engine::Vec3 position = origin + direction * (burst.spread * speed * travel * scale);
    position.y -= 0.5f * burst.spread * life * life * scale;  // a little gravity towards the end
    const float size = kParticleSize * scale * (1 - 0.6f * life);
    glm::mat4 model = glm::translate(glm::mat4(1), position);
    model = glm::rotate(model, azimuth + life * 4, glm::normalize(engine::Vec3{0.3f, 1, 0.2f}));
    model = glm::scale(model, engine::Vec3{size});
    engine::Color color = burst.color;
    color.a *= 1 - life * life;
    batch.transparent[shape].push_back(MakeInstance(model, color, 1, 0.35f));
  }
}

}  // namespace

std::size_t SceneBatch::ShapeIndex(engine::MeshShape shape) noexcept {
  switch (shape) {
    case engine::MeshShape::Cube:
      return 0;
    case engine::MeshShape::Sphere:
      return 1;
    case engine::MeshShape::Capsule:
      return 2;
    case engine::MeshShape::Cylinder:
      return 3;
    case engine::MeshShape::Quad:
      return 4;
    case engine::MeshShape::None:
      break;
  }
  return kShapeCount;
}

std::size_t SceneBatch::InstanceCount() const noexcept {
  std::size_t count = 0;
  for (std::size_t shape = 0; shape < kShapeCount; ++shape)
    count +=
        opaque[shape].size() + transparent[shape].size() + onTopOpaque[shape].size() + onTopTransparent[shape].size();
  return count;
}

SceneBatch SceneBatch::Collect(const engine::World& world, engine::Vec3 eye) {
  SceneBatch batch;
  std::vector<const engine::Transform*> onTopRoots;
  for (const engine::DrawOnTop* onTop : world.FindAll<engine::DrawOnTop>())
    if (onTop->IsActiveAndEnabled() && onTop->root) onTopRoots.push_back(onTop->root);
  const auto drawnOnTop = [&](const engine::Renderer& renderer) {
    for (const engine::Transform* at = &renderer.GetTransform(); at && !onTopRoots.empty(); at = at->Parent())
      if (std::find(onTopRoots.begin(), onTopRoots.end(), at) != onTopRoots.end()) return true;
    return false;
  };
  for (const engine::Renderer* renderer : world.FindAll<engine::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const std::size_t shape = ShapeIndex(renderer->mesh);
    if (shape >= kShapeCount) continue;
    const glm::mat4 model = renderer->GetTransform().LocalToWorld();
    if (Degenerate(model)) continue;  // scaled to nothing: invisible, and its normals would be infinite
    const engine::Material* material = renderer->SharedMaterial();
    const engine::Material fallback;
    const engine::Material& used = material ? *material : fallback;
    const float fill = 1 - used.GetFloat(kOriginProperty, 0);
    const InstanceData instance = MakeInstance(model, used.color, fill, used.GetFloat(kEmissionProperty, 0));
    if (used.color.a <= 0 || fill <= 0) continue;
    const bool seeThrough = used.color.a < 0.999f;
    if (drawnOnTop(*renderer)) (seeThrough ? batch.onTopTransparent : batch.onTopOpaque)[shape].push_back(instance);
    else (seeThrough ? batch.transparent : batch.opaque)[shape].push_back(instance);
  }
  for (const engine::ParticleBurst* burst : world.FindAll<engine::ParticleBurst>())
    if (burst->IsActiveAndEnabled()) AddParticles(batch, *burst);

  for (auto* lists : {&batch.transparent, &batch.onTopTransparent})
    for (auto& list : *lists) {
      std::sort(list.begin(), list.end(), [&](const InstanceData& a, const InstanceData& b) {
        return glm::distance(engine::Vec3(a.model[3]), eye) > glm::distance(engine::Vec3(b.model[3]), eye);
      });
    }
  return batch;
}

}  // namespace desktop
