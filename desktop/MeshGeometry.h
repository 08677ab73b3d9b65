#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace desktop {

struct MeshVertex {
  engine::Vec3 position;
  engine::Vec3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;  // triangles
};

// The primitive shapes in the sizes scene objects are authored for: a unit cube, a sphere of
// diameter 1, a capsule and a cylinder 2 tall and 1 wide along y, and a unit quad in the xy plane
// seen from -z. Every triangle winds clockwise seen from outside in this left-handed space
// (its cross product points outwards), which is what the renderer culls by.
class MeshGeometry {
 public:
  [[nodiscard]] static MeshData Build(engine::MeshShape shape);
  // A sphere of diameter 1 with fewer facets, for shapes that are small on screen.
  [[nodiscard]] static MeshData BuildSphere(int segments, int rings);
  [[nodiscard]] static MeshData BuildCapsule(int segments, int rings);
};

}  // namespace desktop
