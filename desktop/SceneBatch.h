#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "desktop/KeptSearch.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleBurst.h"
#include "platform/engine/Renderer.h"

namespace engine {
class World;
}

namespace desktop {

// What one drawn copy of a shape needs, laid out as the instance attributes of the scene shader.
struct InstanceData {
  glm::mat4 model{1};
  glm::vec3 normal0{1, 0, 0};  // the normal matrix by columns
  glm::vec3 normal1{0, 1, 0};
  glm::vec3 normal2{0, 0, 1};
  glm::vec4 color{1, 1, 1, 1};
  glm::vec4 params{1, 0, 0, 0};  // x: the filled part along local x (0 to 1), y: emission (0 to 1)
};

inline constexpr std::size_t kShapeCount = 5;  // Cube, Sphere, Capsule, Cylinder, Quad
// The shapes and, after them, spheres and a capsule of fewer facets that small ones are drawn with.
inline constexpr std::size_t kSmallSphere = kShapeCount;
inline constexpr std::size_t kTinySphere = kShapeCount + 1;
inline constexpr std::size_t kSmallCapsule = kShapeCount + 2;
inline constexpr std::size_t kBatchCount = kShapeCount + 3;

// What the scene draws, as the world's searches find it, kept from frame to frame.
struct SceneContents {
  KeptSearch<engine::Renderer> renderers;
  KeptSearch<engine::ParticleBurst> bursts;
  KeptSearch<engine::DrawOnTop> onTop;
  KeptSearch<engine::Light> lights;
};

// One frame's scene sorted for drawing: per shape, the opaque copies and the see-through ones
// (drawn after, farthest first). Each list becomes one instanced draw call, so the draw count does
// not grow with the stadium.
struct SceneBatch {
  std::array<std::vector<InstanceData>, kBatchCount> opaque;
  std::array<std::vector<InstanceData>, kBatchCount> transparent;
  // Drawn after the rest, over it (engine::DrawOnTop): opaque, then see-through.
  std::array<std::vector<InstanceData>, kBatchCount> onTopOpaque;
  std::array<std::vector<InstanceData>, kBatchCount> onTopTransparent;

  // Material properties the shader reads:
  // "_origin": 0 to 1, the part of the shape (along its local x) already used up, as a timer bar
  //            runs out; the rest is drawn.
  // "_Emission": 0 to 1, how far the colour ignores the light (screens, highlights).
  static constexpr const char* kOriginProperty = "_origin";
  static constexpr const char* kEmissionProperty = "_Emission";

  // Every active renderer and particle burst of the world; `eye` orders the see-through copies.
  [[nodiscard]] static SceneBatch Collect(const engine::World& world, engine::Vec3 eye);
  // The same, leaving out the renderers wholly outside the view of `viewProjection`.
  [[nodiscard]] static SceneBatch Collect(const engine::World& world, engine::Vec3 eye,
                                          const glm::mat4& viewProjection);
  // The same into `batch`, whose lists keep the room they had, finding what is drawn through
  // `contents`.
  static void Collect(const engine::World& world, engine::Vec3 eye, const glm::mat4& viewProjection,
                      SceneContents& contents, SceneBatch& batch);
  [[nodiscard]] static std::size_t ShapeIndex(engine::MeshShape shape) noexcept;
  // The list a renderer's sphere goes to by its size in the world (its widest axis, in metres):
  // the facets of a small sphere would be finer than the pixels it covers.
  [[nodiscard]] static std::size_t SphereIndex(float worldSize) noexcept;
  [[nodiscard]] std::size_t InstanceCount() const noexcept;
};

}  // namespace desktop
