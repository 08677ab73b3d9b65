/*
 * Turns the world's active renderers and particle bursts into per-shape lists of instances ready
 * for instanced drawing. Collect empties the lists, finds the on-top roots, then filters each
 * renderer, picks its mesh detail and files it by transparency and layer. Bursts follow, each
 * particle computed afresh from the burst's seed and age, so no particle state is kept between
 * frames. Sorting comes last, once the lists are complete, and SceneRenderer::DrawLayer relies on
 * the order it leaves.
 */
#include "desktop/SceneBatch.h"

#include <algorithm>
#include <array>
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
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: a scale of
  // (2, 1, 1) multiplies a normal's x by 0.5, not 2. The length is left as it comes, since the
  // fragment shader normalises.
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  instance.normal0 = normal[0];
  instance.normal1 = normal[1];
  instance.normal2 = normal[2];
  instance.color = {color.r, color.g, color.b, color.a};
  instance.params = {std::clamp(fill, 0.0f, 1.0f), std::clamp(emission, 0.0f, 1.0f), 0, 0};
  return instance;
}

// The determinant is the product of the three scales, so a uniform scale below about 0.0001 counts
// as degenerate, as does one flat axis. The absolute value lets mirrored models, whose determinant
// is negative, pass.
bool Degenerate(const glm::mat4& model) { return std::abs(glm::determinant(glm::mat3(model))) < 1e-12f; }

// A repeatable value in [0, 1) per particle, so a burst looks the same on every frame it is drawn.
float Hash01(std::uint32_t seed, std::uint32_t index, std::uint32_t salt) {
  // Unsigned arithmetic wraps, which the mixing depends on. The + 1 keeps an all-zero input from
  // staying zero through every step.
  std::uint32_t h = seed * 747796405u + index * 2891336453u + salt * 277803737u + 1u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // The top 24 bits over 2^24: a float holds 24 bits exactly, so the largest result, 16777215 /
  // 16777216, does not round up to 1.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

enum class ParticleLook { Heart, Sparkle, Confetti, Shard, Ball };

// The first match wins and case counts: a look containing both "heart" and "sparkle" is a Heart,
// and an empty or unknown one is a Ball.
ParticleLook LookOf(const std::string& look) {
  if (look.find("heart") != std::string::npos || look.find("kiss") != std::string::npos) return ParticleLook::Heart;
  if (look.find("sparkle") != std::string::npos) return ParticleLook::Sparkle;
  if (look.find("confetti") != std::string::npos) return ParticleLook::Confetti;
  if (look.find("shard") != std::string::npos) return ParticleLook::Shard;
  return ParticleLook::Ball;
}

// One particle of a look, drawn as one to three shapes around `model` (a unit particle).
void AddParticle(SceneBatch& batch, ParticleLook look, const glm::mat4& model, const engine::Color& color) {
  const auto add = [&](engine::MeshShape shape, const glm::mat4& part, float emission) {
    // Particles go to the see-through lists even at full alpha, because they fade during their
    // life. `part` applies first, in the unit particle's own space, then `model` places it.
    batch.transparent[SceneBatch::ShapeIndex(shape)].push_back(MakeInstance(model * part, color, 1, emission));
  };
  switch (look) {
    case ParticleLook::Heart: {  // two lobes over a tip
      const glm::mat4 lobe = glm::scale(glm::mat4(1), engine::Vec3{0.62f, 0.62f, 0.5f});
      add(engine::MeshShape::Sphere, glm::translate(glm::mat4(1), {-0.27f, 0.16f, 0}) * lobe, 0.5f);
      add(engine::MeshShape::Sphere, glm::translate(glm::mat4(1), {0.27f, 0.16f, 0}) * lobe, 0.5f);
      add(engine::MeshShape::Cube,
          glm::translate(glm::mat4(1), {0, -0.14f, 0}) * glm::rotate(glm::mat4(1), glm::radians(45.0f), {0, 0, 1}) *
              glm::scale(glm::mat4(1), engine::Vec3{0.62f, 0.62f, 0.45f}),
          0.5f);
      break;
    }
    case ParticleLook::Sparkle:  // a bright diamond
      add(engine::MeshShape::Cube,
          glm::rotate(glm::mat4(1), glm::radians(45.0f), {0, 0, 1}) * glm::scale(glm::mat4(1), {0.7f, 0.7f, 0.25f}),
          0.9f);
      break;
    case ParticleLook::Confetti:  // a flat paper square
      add(engine::MeshShape::Cube, glm::scale(glm::mat4(1), {1, 0.15f, 0.7f}), 0.35f);
      break;
    case ParticleLook::Shard:  // a thin splinter
      add(engine::MeshShape::Cube, glm::scale(glm::mat4(1), {1.2f, 0.3f, 0.25f}), 0.2f);
      break;
    case ParticleLook::Ball:
      add(engine::MeshShape::Sphere, glm::mat4(1), 0.35f);
      break;
  }
}

void AddParticles(SceneBatch& batch, const engine::ParticleBurst& burst) {
  // A lifetime of zero or less counts as already over: life is 1, which makes the alpha below 0.
  const float life = burst.lifetime > 0 ? std::clamp(burst.Age() / burst.lifetime, 0.0f, 1.0f) : 1.0f;
  const engine::Transform& transform = burst.GetTransform();
  const engine::Vec3 origin = transform.Position();
  // The largest axis stands for all three, so an unevenly scaled burst still spreads evenly and
  // keeps its particles' proportions.
  const float scale = std::max({transform.LossyScale().x, transform.LossyScale().y, transform.LossyScale().z});
  const ParticleLook look = LookOf(burst.look);
  // Hearts turn to face the stands and sway; the rest tumble.
  const bool upright = look == ParticleLook::Heart;
  const float sizeOf = look == ParticleLook::Heart ? 2.2f : look == ParticleLook::Sparkle ? 1.4f : 1.0f;
  // At half its life a particle has covered 1 - 0.5 * 0.5 = 0.75 of its way.
  const float travel = 1 - (1 - life) * (1 - life);  // fast out, slowing down
  // A negative count draws nothing, and the upper limit bounds the instances one burst can add.
  const int count = std::clamp(burst.count, 0, 256);
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::uint32_t>(i);
    // Directions spread over the upper part of a sphere: bursts fly up and out.
    const float azimuth = 6.2831853f * Hash01(burst.seed, index, 1);
    // From -0.3 to 1.3 radians, about 17 degrees below the horizon to 74 above it. Each property
    // uses its own salt, so direction and speed vary independently.
    const float elevation = -0.3f + 1.6f * Hash01(burst.seed, index, 2);
    const float speed = 0.6f + 0.4f * Hash01(burst.seed, index, 3);
    const engine::Vec3 direction{std::cos(azimuth) * std::cos(elevation), std::sin(elevation),
                                 std::sin(azimuth) * std::cos(elevation)};
    engine::Vec3 position = origin + direction * (burst.spread * speed * travel * scale);
    // Hearts float up as they fade; the rest fall a little towards the end.
    position.y += (upright ? 0.4f : -0.5f) * burst.spread * life * life * scale;
    // At scale 1 a heart shrinks from 0.308 to about 0.216, a ball from 0.14 to 0.056.
    const float size = kParticleSize * sizeOf * scale * (upright ? 1 - 0.3f * life : 1 - 0.6f * life);
    glm::mat4 model = glm::translate(glm::mat4(1), position);
    // The azimuth doubles as a phase, so the hearts of one burst do not sway in step; the swing is
    // at most 0.4 radians, about 23 degrees.
    if (upright) model = glm::rotate(model, 0.4f * std::sin(azimuth * 3 + life * 9), engine::Vec3{0, 0, 1});
    else model = glm::rotate(model, azimuth + life * 4, glm::normalize(engine::Vec3{0.3f, 1, 0.2f}));
    model = glm::scale(model, engine::Vec3{size});
    engine::Color color = burst.color;
    // The fade is slow at first: alpha is still 75% at half life and reaches 0 at the end.
    color.a *= 1 - life * life;
    AddParticle(batch, look, model, color);
  }
}

}  // namespace

// The numbers must match the order of kShapes in SceneRenderer.cpp, which builds the meshes by
// index. None gives kShapeCount, which is also kSmallSphere and thus a valid list index, so
// callers have to test for it before indexing.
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

std::size_t SceneBatch::SphereIndex(float worldSize) noexcept {
  if (worldSize < 0.2f) return kTinySphere;
  if (worldSize < 0.8f) return kSmallSphere;
  return ShapeIndex(engine::MeshShape::Sphere);
}

std::size_t SceneBatch::InstanceCount() const noexcept {
  std::size_t count = 0;
  for (std::size_t shape = 0; shape < kBatchCount; ++shape)
    count +=
        opaque[shape].size() + transparent[shape].size() + onTopOpaque[shape].size() + onTopTransparent[shape].size();
  return count;
}

// The six planes of a view's frustum, pointing inwards and normalised (Gribb and Hartmann).
struct Frustum {
  std::array<glm::vec4, 6> planes;

  // A point is inside when -w <= x, y, z <= w in clip space, so each plane is the matrix's last
  // row plus or minus another row. The transpose makes those rows reachable as glm columns.
  // Dividing by the normal's length turns the plane equation into a true distance, which Outside
  // compares with a radius.
  explicit Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& plane : planes) plane /= glm::length(engine::Vec3(plane));
  }
  // Whether a sphere lies wholly outside.
  [[nodiscard]] bool Outside(engine::Vec3 centre, float radius) const {
    // Being beyond a single plane is enough. A sphere near a corner can miss the view without
    // being beyond any one plane; it is kept, which costs a draw but loses nothing visible.
    for (const glm::vec4& plane : planes)
      if (glm::dot(engine::Vec3(plane), centre) + plane.w < -radius) return true;
    return false;
  }
};

SceneBatch SceneBatch::Collect(const engine::World& world, engine::Vec3 eye) {
  // The zero matrix is the signal for no culling.
  return Collect(world, eye, glm::mat4(0));
}

SceneBatch SceneBatch::Collect(const engine::World& world, engine::Vec3 eye, const glm::mat4& viewProjection) {
  SceneBatch batch;
  // Fresh contents for this call alone, so nothing found here is kept for the next frame.
  SceneContents contents;
  Collect(world, eye, viewProjection, contents, batch);
  return batch;
}

void SceneBatch::Collect(const engine::World& world, engine::Vec3 eye, const glm::mat4& viewProjection,
                         SceneContents& contents, SceneBatch& batch) {
  for (auto* lists : {&batch.opaque, &batch.transparent, &batch.onTopOpaque, &batch.onTopTransparent})
    for (auto& list : *lists) list.clear();
  std::vector<const engine::Transform*> onTopRoots;
  for (const engine::DrawOnTop* onTop : contents.onTop.All(world))
    if (onTop->IsActiveAndEnabled() && onTop->root) onTopRoots.push_back(onTop->root);
  const auto drawnOnTop = [&](const engine::Renderer& renderer) {
    // The walk starts at the renderer's own transform, so a root's own mesh counts as well as
    // those of its descendants.
    for (const engine::Transform* at = &renderer.GetTransform(); at && !onTopRoots.empty(); at = at->Parent())
      if (std::find(onTopRoots.begin(), onTopRoots.end(), at) != onTopRoots.end()) return true;
    return false;
  };
  const bool cull = viewProjection != glm::mat4(0);
  // Without culling the planes are never consulted, but a zero matrix would make the constructor
  // divide by zero, hence the identity.
  const Frustum frustum(cull ? viewProjection : glm::mat4(1));
  for (const engine::Renderer* renderer : contents.renderers.All(world)) {
    if (!renderer->IsActiveAndEnabled()) continue;
    std::size_t shape = ShapeIndex(renderer->mesh);
    if (shape >= kShapeCount) continue;
    const glm::mat4 model = renderer->GetTransform().LocalToWorld();
    if (Degenerate(model)) continue;  // scaled to nothing: invisible, and its normals would be infinite
    // The columns' lengths are the sizes of the local axes in the world, with parents' scales
    // included.
    const float widest = std::max({glm::length(engine::Vec3(model[0])), glm::length(engine::Vec3(model[1])),
                                   glm::length(engine::Vec3(model[2]))});
    // Every shape fits in a sphere of its widest axis (the capsule and cylinder are 2 tall).
    if (cull && frustum.Outside(engine::Vec3(model[3]), widest * 1.8f)) continue;
    // The swap to coarser meshes must follow the kShapeCount test above, as their indexes start at
    // that value and would be skipped.
    if (renderer->mesh == engine::MeshShape::Sphere) shape = SphereIndex(widest);
    if (renderer->mesh == engine::MeshShape::Capsule && widest < 0.8f) shape = kSmallCapsule;
    const engine::Material* material = renderer->SharedMaterial();
    const engine::Material fallback;
    const engine::Material& used = material ? *material : fallback;
    // An _origin of 0.25 leaves a fill of 0.75; without the property the fill is 1 and the shape
    // is whole.
    const float fill = 1 - used.GetFloat(kOriginProperty, 0);
    const InstanceData instance = MakeInstance(model, used.color, fill, used.GetFloat(kEmissionProperty, 0));
    if (used.color.a <= 0 || fill <= 0) continue;
    const bool seeThrough = used.color.a < 0.999f;
    if (drawnOnTop(*renderer)) (seeThrough ? batch.onTopTransparent : batch.onTopOpaque)[shape].push_back(instance);
    else (seeThrough ? batch.transparent : batch.opaque)[shape].push_back(instance);
  }
  for (const engine::ParticleBurst* burst : contents.bursts.All(world))
    if (burst->IsActiveAndEnabled()) AddParticles(batch, *burst);

  // Solid copies nearest first, so the depth test spares the ones behind them their shading;
  // the partly used ones (timer bars) after them, as the renderer draws those with a shader of
  // their own. See-through copies farthest first.
  for (auto* lists : {&batch.opaque, &batch.onTopOpaque})
    for (auto& list : *lists) {
      // DrawLayer counts the whole copies at the front of a list and sends everything after them
      // to the cutting program, so the grouping outranks distance: a whole copy 50 m away still
      // precedes a timer bar 2 m away.
      std::sort(list.begin(), list.end(), [&](const InstanceData& a, const InstanceData& b) {
        const bool cutA = a.params.x < 1, cutB = b.params.x < 1;
        if (cutA != cutB) return cutB;
        return glm::distance(engine::Vec3(a.model[3]), eye) < glm::distance(engine::Vec3(b.model[3]), eye);
      });
    }
  for (auto* lists : {&batch.transparent, &batch.onTopTransparent})
    for (auto& list : *lists) {
      // The order holds within one list; DrawLayer goes through the lists shape by shape.
      std::sort(list.begin(), list.end(), [&](const InstanceData& a, const InstanceData& b) {
        return glm::distance(engine::Vec3(a.model[3]), eye) > glm::distance(engine::Vec3(b.model[3]), eye);
      });
    }
}

}  // namespace desktop
