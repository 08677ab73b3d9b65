#pragma once

#include <array>
#include <memory>

#include "desktop/CameraView.h"
#include "desktop/InstancedMesh.h"
#include "desktop/SceneBatch.h"
#include "desktop/ShaderProgram.h"
#include "platform/engine/PostProcess.h"
#include "platform/engine/Result.h"

namespace engine {
class World;
}

namespace desktop {

// What a frame of the scene is drawn from, read from the world: it needs no GL, and the world
// may change once it is taken.
struct SceneFrame {
  SceneContents contents;  // read on the main thread only
  SceneBatch batch;
  glm::mat4 viewProjection{1};
  engine::Color background;
  engine::Vec3 toLight{0, 1, 0};
  engine::Vec3 lightColor{1, 1, 1};
};

// Draws the world's renderers and particle bursts from its camera, lit by its directional light.
// The lighting is deliberately mild (a wrapped diffuse over a strong ambient term, no
// highlights), so a member's material colour reads as itself on every side.
class SceneRenderer {
 public:
  [[nodiscard]] engine::Status Init();
  // Takes what `view` shows of the world into `frame` (its lists keep their room).
  static void Prepare(const engine::World& world, const CameraView& view, SceneFrame& frame);
  // Clears to the camera's background and draws; returns the draw calls made.
  int Draw(const SceneFrame& frame);
  // Every colour drawn from now on goes through `matrix` (out = matrix × (r, g, b)).
  void SetColorMatrix(const engine::ColorMatrix& matrix);
  [[nodiscard]] std::size_t LastInstanceCount() const noexcept { return _lastInstances; }
  // The triangles the last frame gave the renderer, the culled back faces included.
  [[nodiscard]] std::size_t LastTriangleCount() const noexcept { return _lastTriangles; }

 private:
  using ShapeLists = std::array<std::vector<InstanceData>, kBatchCount>;
  // Opaque copies, then see-through ones over them; returns the draw calls made.
  int DrawLayer(const ShapeLists& opaque, const ShapeLists& transparent);
  void DrawCopies(std::size_t shape, const InstanceData* copies, std::size_t count);

  ShaderProgram _program;  // cuts timer bars short; see-through and partly used copies
  ShaderProgram _solid;    // everything else
  std::array<std::unique_ptr<InstancedMesh>, kBatchCount> _meshes;
  GLint _viewProjection = -1;
  GLint _toLight = -1;
  GLint _lightColor = -1;
  GLint _mixerUniform = -1;
  GLint _solidViewProjection = -1;
  GLint _solidToLight = -1;
  GLint _solidLightColor = -1;
  GLint _solidMixerUniform = -1;
  engine::ColorMatrix _colorMatrix = engine::kIdentityColorMatrix;
  std::size_t _lastInstances = 0;
  std::size_t _lastTriangles = 0;
};

}  // namespace desktop
