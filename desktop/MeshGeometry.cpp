/*
 * Builds the primitive shapes as vertices with normals and 16-bit triangle indices. Flat faces
 * come from AddQuad and AddCap, round ones from rings that AddRevolution joins into bands. The
 * builders take no care over winding, so each public method passes its mesh through OrientOutwards
 * last. That step relies on the normals pointing outwards.
 */
#include "desktop/MeshGeometry.h"

#include <algorithm>

#include <cmath>
#include <utility>

namespace desktop {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSegments = 18;  // around the y axis: round enough at phone sizes, cheap for the software renderer
constexpr int kRings = 10;     // pole to pole

using engine::Vec3;

// Corners must go around the edge in order, since the two triangles share the diagonal from a to
// c. With 4 vertices already present the indices are 4, 5, 6 and 4, 6, 7. The corners are not
// shared with other quads, which keeps edges hard.
void AddQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
  for (const Vec3& corner : {a, b, c, d}) mesh.vertices.push_back({corner, normal});
  mesh.indices.insert(mesh.indices.end(),
                      {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2), first,
                       static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
}

MeshData Cube() {
  MeshData mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {-1.0f, 1.0f}) {
      Vec3 normal{0, 0, 0};
      normal[axis] = sign;
      Vec3 u{0, 0, 0};
      Vec3 v{0, 0, 0};
      // The two other axes span the face: for axis 2, u runs along x and v along y, with the
      // centre at z -0.5 or 0.5.
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const Vec3 centre = normal * 0.5f;
      AddQuad(mesh, centre - u - v, centre + u - v, centre + u + v, centre - u + v, normal);
    }
  }
  return mesh;
}

// Rings of a surface of revolution around y: each ring is (height, radius, normal y, normal radius).
struct Ring {
  float y;
  float radius;
  float normalY;
  float normalRadius;
};

// Each ring gets segments + 1 vertices, the last at the same place as the first, so the bands
// close without wrapping an index. Indices are 16-bit, so the whole mesh must stay within 65536
// vertices.
void AddRevolution(MeshData& mesh, const std::vector<Ring>& rings, int segments = kSegments) {
  const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
  for (const Ring& ring : rings) {
    for (int s = 0; s <= segments; ++s) {
      const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float c = std::cos(angle);
      const float sn = std::sin(angle);
      mesh.vertices.push_back({{ring.radius * c, ring.y, ring.radius * sn},
                               glm::normalize(Vec3{ring.normalRadius * c, ring.normalY, ring.normalRadius * sn})});
    }
  }
  const int stride = segments + 1;
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      // Here a and b are neighbours on one ring, c and d the ones below them. With 18 segments the
      // stride is 19, so ring 1, segment 0 of an empty mesh joins 19, 20, 38 and 39.
      const auto a = static_cast<std::uint16_t>(first + r * stride + s);
      const auto b = static_cast<std::uint16_t>(a + 1);
      const auto c = static_cast<std::uint16_t>(a + stride);
      const auto d = static_cast<std::uint16_t>(c + 1);
      mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
  }
}

// Returns ringCount / 2 + 1 rings, both ends included. With 10, the top half has 6 rings at 90,
// 72, 54, 36, 18 and 0 degrees. Sine and cosine of the angle serve as the unit normal as well as
// the position.
std::vector<Ring> Hemisphere(float centreY, float radius, bool top, int ringCount = kRings) {
  std::vector<Ring> rings;
  const int half = ringCount / 2;
  for (int i = 0; i <= half; ++i) {
    // From the pole down to the equator for the top half, from the equator down for the bottom.
    const float theta =
        top ? kPi * 0.5f * (1 - static_cast<float>(i) / half) : -kPi * 0.5f * static_cast<float>(i) / half;
    rings.push_back({centreY + radius * std::sin(theta), radius * std::cos(theta), std::sin(theta), std::cos(theta)});
  }
  return rings;
}

MeshData Sphere(int segments = kSegments, int ringCount = kRings) {
  MeshData mesh;
  std::vector<Ring> rings = Hemisphere(0, 0.5f, true, ringCount);
  std::vector<Ring> lower = Hemisphere(0, 0.5f, false, ringCount);
  // The lower half's first ring is skipped because it repeats the equator that ends the upper
  // half, leaving 6 + 5 = 11 rings by default.
  rings.insert(rings.end(), lower.begin() + 1, lower.end());
  AddRevolution(mesh, rings, segments);
  return mesh;
}

MeshData Capsule(int segments = kSegments, int ringCount = kRings) {
  MeshData mesh;
  std::vector<Ring> rings = Hemisphere(0.5f, 0.5f, true, ringCount);
  std::vector<Ring> lower = Hemisphere(-0.5f, 0.5f, false, ringCount);
  rings.insert(rings.end(), lower.begin(), lower.end());  // the two equators make the straight side
  AddRevolution(mesh, rings, segments);
  return mesh;
}

// The cap has its own rim vertices because its normals point along y, while those of the side
// point outwards. The rim repeats its first point, so the last triangle of the fan uses centre +
// 18 and centre + 19.
void AddCap(MeshData& mesh, float y, float normalY) {
  const auto centre = static_cast<std::uint16_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, y, 0}, {0, normalY, 0}});
  for (int s = 0; s <= kSegments; ++s) {
    const float angle = 2 * kPi * static_cast<float>(s) / kSegments;
    mesh.vertices.push_back({{0.5f * std::cos(angle), y, 0.5f * std::sin(angle)}, {0, normalY, 0}});
  }
  for (int s = 0; s < kSegments; ++s)
    mesh.indices.insert(mesh.indices.end(), {centre, static_cast<std::uint16_t>(centre + 1 + s),
                                             static_cast<std::uint16_t>(centre + 2 + s)});
}

MeshData Cylinder() {
  MeshData mesh;
  // Two rings with level normals are enough for the straight side.
  AddRevolution(mesh, {{1, 0.5f, 0, 1}, {-1, 0.5f, 0, 1}});
  AddCap(mesh, 1, 1);
  AddCap(mesh, -1, -1);
  return mesh;
}

MeshData Quad() {
  MeshData mesh;
  AddQuad(mesh, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
  return mesh;
}

// Turns every triangle so its cross product points the way its vertices' normals do; the shape
// builders above then need not track winding by hand.
void OrientOutwards(MeshData& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[i]];
    const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping two corners reverses the cross product. The quad's corners give a face along +z
    // against normals along -z, so both its triangles are swapped.
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

}  // namespace

MeshData MeshGeometry::Build(engine::MeshShape shape) {
  MeshData mesh;
  switch (shape) {
    case engine::MeshShape::Cube:
      mesh = Cube();
      break;
    case engine::MeshShape::Sphere:
      mesh = Sphere();
      break;
    case engine::MeshShape::Capsule:
      mesh = Capsule();
      break;
    case engine::MeshShape::Cylinder:
      mesh = Cylinder();
      break;
    case engine::MeshShape::Quad:
      mesh = Quad();
      break;
    // None leaves the mesh empty, which InstancedMesh::Draw skips.
    case engine::MeshShape::None:
      break;
  }
  OrientOutwards(mesh);
  return mesh;
}

MeshData MeshGeometry::BuildCapsule(int segments, int rings) {
  // Each half takes half the rings, so an odd count is rounded down to even: 7 becomes 6, and 1
  // becomes 0 and then the minimum of 2. Three segments are the fewest that enclose a volume.
  MeshData mesh = Capsule(std::max(segments, 3), std::max(rings / 2 * 2, 2));
  OrientOutwards(mesh);
  return mesh;
}

MeshData MeshGeometry::BuildSphere(int segments, int rings) {
  MeshData mesh = Sphere(std::max(segments, 3), std::max(rings / 2 * 2, 2));
  OrientOutwards(mesh);
  return mesh;
}

}  // namespace desktop
