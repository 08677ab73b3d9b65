/*
 * Builds the mesh of each basic shape and checks its bounds, its unit normals and that its
 * triangles face outwards. The one test runs once per row of kShapes, which names the shape and
 * the corners of the box it must fill.
 */
#include "desktop/MeshGeometry.h"

#include <gtest/gtest.h>

namespace {

using engine::MeshShape;
using engine::Vec3;

struct ShapeCase {
  MeshShape shape;
  const char* name;
  Vec3 min;
  Vec3 max;
};

class MeshGeometryTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(MeshGeometryTest, HasItsAuthoredSizeAndFacesOutwards) {
  const desktop::MeshData mesh = desktop::MeshGeometry::Build(GetParam().shape);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  // The bounds start inside out so that the first vertex replaces both.
  Vec3 min{1e9f};
  Vec3 max{-1e9f};
  for (const desktop::MeshVertex& vertex : mesh.vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
    EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(min[axis], GetParam().min[axis], 0.01f) << "axis " << axis;
    EXPECT_NEAR(max[axis], GetParam().max[axis], 0.01f) << "axis " << axis;
  }
  // Culling keeps the side a triangle's cross product points to: outwards, away from the centre
  // of these convex shapes (and towards -z for the quad, the side it is seen from).
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    const Vec3 face = glm::cross(b - a, c - a);
    if (glm::length(face) < 1e-7f) continue;  // the poles' sliver triangles
    // The shapes are centred on the origin, so a triangle's own centre points outwards. The quad
    // lies in the plane z = 0, where that product would be 0, hence its fixed direction.
    const Vec3 outwards = GetParam().shape == MeshShape::Quad ? Vec3{0, 0, -1} : (a + b + c) / 3.0f;
    EXPECT_GT(glm::dot(face, outwards), 0) << "triangle " << i / 3;
  }
}

const ShapeCase kShapes[] = {
    {MeshShape::Cube, "Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {MeshShape::Sphere, "Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {MeshShape::Capsule, "Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {MeshShape::Cylinder, "Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {MeshShape::Quad, "Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
};
// The row's name becomes part of the test's name, so each row needs its own, without spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, MeshGeometryTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& shape) { return std::string(shape.param.name); });

}  // namespace
