/*
 * Plays effect sequences in a test world and runs frames by hand to see particles, shakes and
 * haptics begin, end and clean up. Each sequence is built from a list of elements with their own
 * start and length, and changes to it must be made before Play. Two further cases check that a
 * renderer changes its own material and not the shared one, and that raycasts pick the closest
 * active box.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "platform/engine/EffectSequence.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/ParticleBurst.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"
#include "tests/support/SceneTest.h"

namespace {

class EffectsTest : public testing_support::SceneTest {
 protected:
  // Each call makes a new object that lives in the fixture's world, so a test can hold several
  // sequences at once.
  engine::EffectSequence& Sequence(std::vector<engine::EffectElement> elements) {
    auto& sequence = world.CreateObject("Feedback").AddComponent<engine::EffectSequence>();
    sequence.elements = std::move(elements);
    return sequence;
  }
};

TEST_F(EffectsTest, TotalDurationIsTheLastElementsEnd) {
  auto& sequence = Sequence({engine::ParticleElement{0.1f, "burst", {}, {}, 8, 0.5f},
                             engine::ShakeElement{0.0f, 0.3f, 0.05f, 20}, engine::HapticElement{0.7f, 0.05f, 1}});
  // The ends are 0.1 + 0.5 = 0.6, 0 + 0.3 = 0.3 and 0.7 + 0.05 = 0.75; the latest one counts, not
  // the longest element or the sum.
  EXPECT_FLOAT_EQ(sequence.TotalDuration(), 0.75f);
}

TEST_F(EffectsTest, ParticlesAppearWhereTheyAreToldAndGoAway) {
  auto& sequence = Sequence({engine::ParticleElement{0, "burst", {}, {1, 0, 0, 1}, 8, 0.25f}});
  // Has to come before Play, which creates the burst at once, before any frame runs.
  sequence.SetFirstParticlePosition({2, 3, 4});
  sequence.Play();
  auto bursts = world.FindAll<engine::ParticleBurst>();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->GetTransform().Position(), (engine::Vec3{2, 3, 4}));
  RunFrames(17);
  EXPECT_TRUE(world.FindAll<engine::ParticleBurst>().empty());
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(EffectsTest, FirstElementMustBeParticlesToBePlaced) {
  auto& sequence = Sequence({engine::HapticElement{}});
  EXPECT_THROW(sequence.SetFirstParticlePosition({0, 0, 0}), std::bad_cast);
  auto& empty = Sequence({});
  // An empty list fails the same way as a wrong first element, so callers have one exception to
  // expect.
  EXPECT_THROW(empty.SetFirstParticlePosition({0, 0, 0}), std::bad_cast);
}

TEST_F(EffectsTest, ShakeMovesTheTargetAndPutsItBack) {
  auto& member = world.CreateObject("Member").GetTransform();
  member.SetLocalPosition({1, 1, 1});
  auto& sequence = Sequence({engine::ShakeElement{0, 0.25f, 0.1f, 10}});
  sequence.target = &member;
  sequence.Play();
  RunFrames(5);
  EXPECT_NE(member.LocalPosition(), (engine::Vec3{1, 1, 1}));
  RunFrames(20);
  EXPECT_EQ(member.LocalPosition(), (engine::Vec3{1, 1, 1}));
  sequence.Play();
  RunFrames(3);
  // Stops the shake part way through, when the target may be off its rest position.
  sequence.Stop();
  EXPECT_EQ(member.LocalPosition(), (engine::Vec3{1, 1, 1})) << "a stopped shake leaves its target at rest";
}

TEST_F(EffectsTest, HapticsFollowTheGlobalSwitch) {
  // The count and the switch are global and carry over between tests, so the count starts from a
  // known zero.
  engine::Haptics::ResetCount();
  auto& sequence = Sequence({engine::HapticElement{}});
  engine::Haptics::SetEnabled(false);
  sequence.Play();
  RunFrames(5);
  EXPECT_EQ(engine::Haptics::PulseCount(), 0);
  engine::Haptics::SetEnabled(true);
  sequence.Play();
  // No frame has run since Play, so the pulse must fire inside Play itself.
  EXPECT_EQ(engine::Haptics::PulseCount(), 1);
}

TEST_F(EffectsTest, RendererCopiesASharedMaterialBeforeChangingIt) {
  auto shared = std::make_shared<engine::Material>(engine::Material{"Seat", {0.5f, 0.5f, 0.5f, 1}, {}});
  auto& a = world.CreateObject("A").AddComponent<engine::Renderer>();
  auto& b = world.CreateObject("B").AddComponent<engine::Renderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // Asking for the material gives this renderer its own copy, so the write does not reach b.
  a.GetMaterial().SetFloat("_Honey", 1);
  EXPECT_EQ(a.GetMaterial().GetFloat("_Honey"), 1);
  EXPECT_EQ(b.SharedMaterial()->GetFloat("_Honey"), 0);
  // Looks in the map itself, because GetFloat also reads 0 for a name that was never set.
  EXPECT_EQ(shared->floats.count("_Honey"), 0u);
}

TEST_F(EffectsTest, RaycastFindsTheNearestActiveBox) {
  auto& near = world.CreateObject("Near");
  near.GetTransform().SetPosition({0, 0, 5});
  near.AddComponent<engine::BoxCollider>();
  auto& far = world.CreateObject("Far");
  far.GetTransform().SetPosition({0, 0, 10});
  far.GetTransform().SetLocalScale({4, 4, 4});
  far.AddComponent<engine::BoxCollider>();
  const engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
  auto hit = engine::Physics::Raycast(world, ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->GetObject(), &near);
  // The box has sides of 1, so its near face lies at 5 - 0.5 = 4.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  near.SetActive(false);
  hit = engine::Physics::Raycast(world, ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->GetObject(), &far);
  // Scaling moves the near face to 10 - 4 / 2 = 8.
  EXPECT_NEAR(hit->distance, 8.0f, 1e-4f) << "the far box is scaled to 4 m";
  // The far box reaches only 2 from the axis in x and y, so a ray at 5, 5 passes beside it.
  EXPECT_FALSE(engine::Physics::Raycast(world, {{5, 5, 0}, {0, 0, 1}}));
}

}  // namespace
