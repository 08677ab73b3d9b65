#include "desktop/SceneRenderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>
#include "desktop/ColorMixer.h"
#include "desktop/SceneShaders.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace desktop {
namespace {

constexpr engine::MeshShape kShapes[kShapeCount] = {engine::MeshShape::Cube, engine::MeshShape::Sphere,
                                                    engine::MeshShape::Capsule, engine::MeshShape::Cylinder,
                                                    engine::MeshShape::Quad};

}  // namespace

engine::Status SceneRenderer::Init() {
  if (auto built = _program.Build(SceneShaders::kVertex, SceneShaders::kCutFragment); !built) return built;
  if (auto built = _solid.Build(SceneShaders::kVertex, SceneShaders::kSolidFragment); !built) return built;
  _viewProjection = _program.Uniform("uViewProjection");
  _toLight = _program.Uniform("uToLight");
  _lightColor = _program.Uniform("uLightColor");
  _mixerUniform = _program.Uniform("uMixer");
  _solidViewProjection = _solid.Uniform("uViewProjection");
  _solidToLight = _solid.Uniform("uToLight");
  _solidLightColor = _solid.Uniform("uLightColor");
  _solidMixerUniform = _solid.Uniform("uMixer");
  SetColorMatrix(engine::kIdentityColorMatrix);
  for (std::size_t shape = 0; shape < kShapeCount; ++shape)
    _meshes[shape] = std::make_unique<InstancedMesh>(MeshGeometry::Build(kShapes[shape]));
  _meshes[kSmallSphere] = std::make_unique<InstancedMesh>(MeshGeometry::BuildSphere(11, 6));
  _meshes[kTinySphere] = std::make_unique<InstancedMesh>(MeshGeometry::BuildSphere(7, 4));
  _meshes[kSmallCapsule] = std::make_unique<InstancedMesh>(MeshGeometry::BuildCapsule(12, 6));
  return {};
}

void SceneRenderer::DrawCopies(std::size_t shape, const InstanceData* copies, std::size_t count) {
  _meshes[shape]->Draw(copies, count);
  _lastTriangles += count * _meshes[shape]->TrianglesPerCopy();
}

int SceneRenderer::DrawLayer(const ShapeLists& opaque, const ShapeLists& transparent) {
  // Each opaque list holds its whole copies first and the partly used ones after them: the whole
  // ones go through the solid program, the rest through the one that cuts timer bars short.
  int calls = 0;
  std::array<std::size_t, kBatchCount> whole{};
  _solid.Use();
  for (std::size_t shape = 0; shape < kBatchCount; ++shape) {
    const auto& list = opaque[shape];
    while (whole[shape] < list.size() && list[whole[shape]].params.x >= 1) ++whole[shape];
    if (whole[shape] == 0) continue;
    DrawCopies(shape, list.data(), whole[shape]);
    ++calls;
  }
  _program.Use();
  for (std::size_t shape = 0; shape < kBatchCount; ++shape) {
    const auto& list = opaque[shape];
    if (whole[shape] == list.size()) continue;
    DrawCopies(shape, list.data() + whole[shape], list.size() - whole[shape]);
    ++calls;
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // A see-through shape shows its far side through its near one, so an ice block reads as a
  // block: the inner faces first, then the outer ones over them.
  for (const GLenum culled : {GL_FRONT, GL_BACK}) {
    glCullFace(culled);
    for (std::size_t shape = 0; shape < kBatchCount; ++shape)
      if (!transparent[shape].empty()) {
        DrawCopies(shape, transparent[shape].data(), transparent[shape].size());
        ++calls;
      }
  }
  glCullFace(GL_BACK);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return calls;
}

void SceneRenderer::SetColorMatrix(const engine::ColorMatrix& matrix) {
  _colorMatrix = matrix;
  // GLSL matrices are given column by column; ours is row by row. The program keeps the value.
  GLfloat columns[9];
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) columns[column * 3 + row] = matrix[row][column];
  _program.Use();
  glUniformMatrix3fv(_mixerUniform, 1, GL_FALSE, columns);
  _solid.Use();
  glUniformMatrix3fv(_solidMixerUniform, 1, GL_FALSE, columns);
}

void SceneRenderer::Prepare(const engine::World& world, const CameraView& view, SceneFrame& frame) {
  frame.viewProjection = view.ViewProjection();
  frame.background = view.Background();
  SceneBatch::Collect(world, view.Eye(), frame.viewProjection, frame.contents, frame.batch);
  // Light from above and in front when the scene has none.
  frame.toLight = glm::normalize(engine::Vec3{-0.35f, 1, -0.6f});
  frame.lightColor = {1, 1, 1};
  if (const auto* light = frame.contents.lights.First(world); light && light->IsActiveAndEnabled()) {
    frame.toLight = -light->GetTransform().Forward();
    // Bright lights would wash colours out: the light tints, it does not overexpose.
    frame.lightColor =
        glm::clamp(engine::Vec3{light->color.r, light->color.g, light->color.b} * light->intensity, 0.0f, 1.0f);
  }
}

int SceneRenderer::Draw(const SceneFrame& frame) {
  const engine::Color background = Mix(_colorMatrix, frame.background);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const SceneBatch& batch = frame.batch;
  _lastInstances = batch.InstanceCount();
  _lastTriangles = 0;

  const glm::mat4& viewProjection = frame.viewProjection;
  const engine::Vec3& toLight = frame.toLight;
  const engine::Vec3& lightColor = frame.lightColor;
  _solid.Use();
  glUniformMatrix4fv(_solidViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(_solidToLight, 1, glm::value_ptr(toLight));
  glUniform3fv(_solidLightColor, 1, glm::value_ptr(lightColor));
  _program.Use();
  glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(_toLight, 1, glm::value_ptr(toLight));
  glUniform3fv(_lightColor, 1, glm::value_ptr(lightColor));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // left-handed space: outward faces wind clockwise on screen
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  int calls = DrawLayer(batch.opaque, batch.transparent);
  // What is drawn on top starts from a clear depth: nothing drawn so far hides it.
  const auto any = [](const auto& lists) {
    return std::any_of(lists.begin(), lists.end(), [](const auto& list) { return !list.empty(); });
  };
  if (any(batch.onTopOpaque) || any(batch.onTopTransparent)) {
    glClear(GL_DEPTH_BUFFER_BIT);
    calls += DrawLayer(batch.onTopOpaque, batch.onTopTransparent);
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  return calls;
}

}  // namespace desktop
