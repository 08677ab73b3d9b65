/*
 * Builds small worlds of renderers and checks the instance lists that SceneBatch::Collect makes
 * from them. Copies are grouped by mesh shape and split into opaque and transparent lists, with a
 * second pair for what is drawn on top. A batch is a snapshot, so a test that changes the world
 * collects again before it looks. The cases cover what is left out, the values each copy carries,
 * normals, draw order and particles.
 */
#include "desktop/SceneBatch.h"

#include <gtest/gtest.h>

#include "platform/engine/ParticleBurst.h"
#include "tests/support/SceneTest.h"

namespace {

using desktop::SceneBatch;
using engine::MeshShape;

class SceneBatchTest : public testing_support::SceneTest {
 protected:
  // Gives each renderer a material of its own, so changing one shape's colour or floats leaves the
  // others alone. The returned reference lets a test go on to move, hide or parent the object.
  engine::Renderer& Add(MeshShape shape, engine::Color color = {}, engine::Vec3 position = {0, 0, 0}) {
    engine::SceneObject& object = world.CreateObject("Shape");
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<engine::Renderer>();
    renderer.mesh = shape;
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    renderer.SetSharedMaterial(material);
    return renderer;
  }
  // The viewpoint sits at z = -10, so a larger positive z is farther away; the draw-order test
  // relies on this.
  [[nodiscard]] SceneBatch Collect() const { return SceneBatch::Collect(world, {0, 0, -10}); }
  static std::size_t Index(MeshShape shape) { return SceneBatch::ShapeIndex(shape); }
};

TEST_F(SceneBatchTest, GroupsCopiesByShapeAndSkipsWhatIsNotShown) {
  Add(MeshShape::Capsule);
  Add(MeshShape::Capsule);
  Add(MeshShape::Cube);
  Add(MeshShape::None);
  Add(MeshShape::Sphere).GetObject().SetActive(false);
  Add(MeshShape::Sphere).SetEnabled(false);
  Add(MeshShape::Quad).GetTransform().SetLocalScale({0, 1, 1});  // scaled to nothing
  Add(MeshShape::Cylinder, {1, 1, 1, 0});                        // fully transparent
  const SceneBatch batch = Collect();
  EXPECT_EQ(batch.opaque[Index(MeshShape::Capsule)].size(), 2u);
  EXPECT_EQ(batch.opaque[Index(MeshShape::Cube)].size(), 1u);
  // Two capsules and one cube make 3. The total also proves that the five shapes added after them
  // left nothing in lists not looked at here.
  EXPECT_EQ(batch.InstanceCount(), 3u);
}

TEST_F(SceneBatchTest, CarriesColourPositionAndMaterialValues) {
  engine::Renderer& renderer = Add(MeshShape::Quad, {0.9f, 0.2f, 0.1f, 1}, {1, 2, 3});
  renderer.GetMaterial().SetFloat(SceneBatch::kOriginProperty, 0.25f);
  renderer.GetMaterial().SetFloat(SceneBatch::kEmissionProperty, 3);
  const SceneBatch batch = Collect();
  ASSERT_EQ(batch.opaque[Index(MeshShape::Quad)].size(), 1u);
  const desktop::InstanceData& copy = batch.opaque[Index(MeshShape::Quad)][0];
  EXPECT_EQ(copy.color, (glm::vec4{0.9f, 0.2f, 0.1f, 1}));
  // glm stores matrices by column, so model[3] is the translation.
  EXPECT_EQ(engine::Vec3(copy.model[3]), (engine::Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(copy.params.x, 0.75f);  // the unused part of a timer bar
  EXPECT_FLOAT_EQ(copy.params.y, 1);      // clamped

  renderer.GetMaterial().SetFloat(SceneBatch::kOriginProperty, 1);  // a timer run out shows nothing
  // With the origin at 1 the part left to show is 1 - 1 = 0, so the quad is dropped rather than
  // kept as an empty copy.
  EXPECT_EQ(Collect().InstanceCount(), 0u);
}

// What lies under an active DrawOnTop root goes to the lists drawn last, over the rest; the
// root's own renderer counts, and a marker that is off draws nothing on top.
TEST_F(SceneBatchTest, DrawOnTopTakesTheRootsWholeSubtree) {
  engine::Renderer& seat = Add(MeshShape::Cube);
  engine::Renderer& member = Add(MeshShape::Capsule);
  member.GetTransform().SetParent(&seat.GetTransform(), false);
  engine::Renderer& ice = Add(MeshShape::Cube, {1, 1, 1, 0.5f});
  // The ice hangs two levels below the root, so the test fails if only direct children are taken.
  // Being half transparent, it also shows that on-top copies keep the opaque and transparent
  // split.
  ice.GetTransform().SetParent(&member.GetTransform(), false);
  Add(MeshShape::Capsule);  // a neighbour
  engine::SceneObject& marker = world.CreateObject("Selected");
  // The marker has no renderer and lies outside the seat's subtree; only its root pointer ties the
  // two together.
  marker.AddComponent<engine::DrawOnTop>().root = &seat.GetTransform();

  SceneBatch batch = Collect();
  EXPECT_EQ(batch.onTopOpaque[Index(MeshShape::Cube)].size(), 1u);
  EXPECT_EQ(batch.onTopOpaque[Index(MeshShape::Capsule)].size(), 1u);
  EXPECT_EQ(batch.onTopTransparent[Index(MeshShape::Cube)].size(), 1u);
  EXPECT_EQ(batch.opaque[Index(MeshShape::Capsule)].size(), 1u) << "the neighbour stays in the scene";
  // Cube, member, ice and neighbour count once each, so a copy moved on top is not left in the
  // ordinary lists as well.
  EXPECT_EQ(batch.InstanceCount(), 4u);

  marker.SetActive(false);
  batch = Collect();
  EXPECT_EQ(batch.opaque[Index(MeshShape::Capsule)].size(), 2u);
  for (const auto& list : batch.onTopOpaque) EXPECT_TRUE(list.empty());
}

TEST_F(SceneBatchTest, NonUniformScaleKeepsNormalsPerpendicular) {
  engine::Renderer& renderer = Add(MeshShape::Cube);
  renderer.GetTransform().SetLocalScale({4, 1, 1});
  renderer.GetTransform().SetLocalEulerAngles({0, 0, 30});
  // Copied by value, since the batch is a temporary that is gone after this statement.
  const desktop::InstanceData copy = Collect().opaque[Index(MeshShape::Cube)][0];
  const glm::mat3 normal(copy.normal0, copy.normal1, copy.normal2);
  // A surface direction and its normal stay at right angles after the transform.
  const engine::Vec3 tangent = glm::mat3(copy.model) * engine::Vec3{1, 1, 0};
  // Scaling by 4 along x turns the tangent (1, 1, 0) into (4, 1, 0). Treating the normal (1, -1,
  // 0) the same way gives (4, -1, 0) and a dot product of 15. Dividing its x by 4 instead gives
  // (0.25, -1, 0) and 1 - 1 = 0. The rotation turns both alike and keeps the angle.
  const engine::Vec3 normalOut = normal * engine::Vec3{1, -1, 0};
  EXPECT_NEAR(glm::dot(tangent, normalOut), 0, 1e-4f);
}

TEST_F(SceneBatchTest, SeeThroughCopiesAreDrawnFarthestFirst) {
  // From the viewpoint the distances are 10, 30 and 15, added in neither rising nor falling order,
  // so the expected 20, 5, 0 can only come from sorting. Blending needs the far copies drawn
  // before the near ones.
  Add(MeshShape::Sphere, {1, 1, 1, 0.5f}, {0, 0, 0});
  Add(MeshShape::Sphere, {1, 1, 1, 0.5f}, {0, 0, 20});
  Add(MeshShape::Sphere, {1, 1, 1, 0.5f}, {0, 0, 5});
  const SceneBatch batch = Collect();
  const auto& list = batch.transparent[Index(MeshShape::Sphere)];
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].model[3].z, 20);
  EXPECT_EQ(list[1].model[3].z, 5);
  EXPECT_EQ(list[2].model[3].z, 0);
}

TEST_F(SceneBatchTest, ParticleBurstsFlyOutAndFade) {
  engine::SceneObject& object = world.CreateObject("Burst");
  object.GetTransform().SetPosition({2, 0, 0});
  auto& burst = object.AddComponent<engine::ParticleBurst>();
  burst.count = 10;
  burst.lifetime = 1;
  burst.spread = 1;
  burst.color = {1, 0, 0, 1};
  RunFrames(1);
  // Particles are looked for among the transparent copies although the burst's colour has alpha 1.
  const auto early = Collect().transparent[Index(MeshShape::Sphere)];
  RunFrames(32);  // half the burst's life at 1/64 s a frame
  const auto later = Collect().transparent[Index(MeshShape::Sphere)];
  ASSERT_EQ(early.size(), 10u);
  ASSERT_EQ(later.size(), 10u);
  float earlyReach = 0;
  float laterReach = 0;
  // Distances are summed over the whole burst because the list is sorted by depth: index i need
  // not be the same particle in both samples.
  for (std::size_t i = 0; i < 10; ++i) {
    earlyReach += glm::distance(engine::Vec3(early[i].model[3]), engine::Vec3{2, 0, 0});
    laterReach += glm::distance(engine::Vec3(later[i].model[3]), engine::Vec3{2, 0, 0});
    EXPECT_LT(later[i].color.a, 1);
  }
  EXPECT_GT(laterReach, earlyReach * 2);
  // The sum over 10 particles divided by 10 is the mean distance, so a single particle may fly
  // farther than the limit.
  EXPECT_LE(laterReach / 10, 1.6f) << "particles stay about `spread` away";
}

}  // namespace
