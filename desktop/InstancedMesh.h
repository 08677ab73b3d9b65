#pragma once

#include <vector>

#include "desktop/GlApi.h"
#include "desktop/MeshGeometry.h"
#include "desktop/SceneBatch.h"

namespace desktop {

// One shape on the GPU: its vertices and indices, and a buffer of per-copy data, so all copies
// of the shape draw in one call.
class InstancedMesh {
 public:
  explicit InstancedMesh(const MeshData& mesh);
  ~InstancedMesh();
  InstancedMesh(const InstancedMesh&) = delete;
  InstancedMesh& operator=(const InstancedMesh&) = delete;

  // Uploads the copies and draws them; nothing happens for an empty list.
  void Draw(const std::vector<InstanceData>& instances) { Draw(instances.data(), instances.size()); }
  void Draw(const InstanceData* instances, std::size_t count);
  [[nodiscard]] std::size_t TrianglesPerCopy() const noexcept { return static_cast<std::size_t>(_indexCount) / 3; }

 private:
  GLuint _vertexArray = 0;
  GLuint _vertices = 0;
  GLuint _indices = 0;
  GLuint _instances = 0;
  GLsizei _indexCount = 0;
  std::size_t _capacity = 0;  // copies the instance buffer holds
};

}  // namespace desktop
