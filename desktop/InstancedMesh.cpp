/*
 * Uploads one mesh into static buffers, then draws copies of it from a third buffer refilled on
 * each draw. The constructor records the attribute layout and index binding in the vertex array,
 * so Draw needs only to bind that array. Construction, drawing and destruction all need the GL
 * context current.
 */
#include "desktop/InstancedMesh.h"

#include <cstddef>
#include <cstdint>

namespace desktop {
namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

// The attribute reads from whichever buffer is bound to GL_ARRAY_BUFFER at this call, so the
// instance buffer must be bound first. Divisor 1 advances it once per copy instead of once per
// vertex.
void InstanceAttribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(InstanceData), Offset(offset));
  glVertexAttribDivisor(location, 1);
}

}  // namespace

InstancedMesh::InstancedMesh(const MeshData& mesh) : _indexCount(static_cast<GLsizei>(mesh.indices.size())) {
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);

  glGenBuffers(1, &_vertices);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));

  glGenBuffers(1, &_indices);
  // The index buffer binding is stored in the vertex array, so it must be made while that array is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
               mesh.indices.data(), GL_STATIC_DRAW);

  // Locations 2-5 the model matrix, 6-8 the normal matrix, 9 the colour, 10 the material values.
  glGenBuffers(1, &_instances);
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  // A matrix attribute takes one location per column: column 2 uses location 4 and starts 32 bytes
  // into the model.
  for (GLuint column = 0; column < 4; ++column)
    InstanceAttribute(2 + column, 4, offsetof(InstanceData, model) + column * sizeof(glm::vec4));
  InstanceAttribute(6, 3, offsetof(InstanceData, normal0));
  InstanceAttribute(7, 3, offsetof(InstanceData, normal1));
  InstanceAttribute(8, 3, offsetof(InstanceData, normal2));
  InstanceAttribute(9, 4, offsetof(InstanceData, color));
  InstanceAttribute(10, 4, offsetof(InstanceData, params));
  glBindVertexArray(0);
}

InstancedMesh::~InstancedMesh() {
  glDeleteBuffers(1, &_instances);
  glDeleteBuffers(1, &_indices);
  glDeleteBuffers(1, &_vertices);
  glDeleteVertexArrays(1, &_vertexArray);
}

void InstancedMesh::Draw(const InstanceData* instances, std::size_t count) {
  if (count == 0 || _indexCount == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  const auto bytes = static_cast<GLsizeiptr>(count * sizeof(InstanceData));
  // Growing to double spares reallocation while counts creep up: a first draw of 100 copies makes
  // room for 200. The buffer name stays the same, so the attribute layout recorded in the
  // constructor still holds.
  if (count > _capacity) {
    _capacity = count * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * sizeof(InstanceData)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances);
  glBindVertexArray(_vertexArray);
  glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

}  // namespace desktop
