// The member models' clips, played on the real templates: each one moves its model.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ContentTemplates.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "tests/support/BoardWorld.h"

namespace {

// Every local value of every object of a model, and the colour and emission of its materials.
std::vector<float> Pose(const engine::SceneObject& object) {
  // Values go in a fixed order: ten transform numbers, then five material numbers if the object
  // has a renderer with a shared material, then each child's values in turn. Two poses of one
  // unchanged model therefore line up index by index.
  std::vector<float> values;
  const engine::Transform& t = object.GetTransform();
  for (const float v :
       {t.LocalPosition().x, t.LocalPosition().y, t.LocalPosition().z, t.LocalRotation().w, t.LocalRotation().x,
        t.LocalRotation().y, t.LocalRotation().z, t.LocalScale().x, t.LocalScale().y, t.LocalScale().z})
    values.push_back(v);
  if (const auto* renderer = object.GetComponent<engine::Renderer>(); renderer && renderer->SharedMaterial()) {
    const engine::Material& m = *renderer->SharedMaterial();
    for (const float v : {m.color.r, m.color.g, m.color.b, m.color.a, m.GetFloat("_Emission")}) values.push_back(v);
  }
  for (const engine::Transform* child : t.Children())
    for (const float v : Pose(child->Object())) values.push_back(v);
  return values;
}

// The largest single change, not a sum. Poses of different length can't be paired, so they count
// as a change of 1, far above the 1e-3 the test asks for.
float Difference(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return 1;
  float most = 0;
  for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
  return most;
}

TEST(MemberClips, EveryClipOfEveryModelMovesItAtItsMiddle) {
  const auto& content = testing_support::SampleContent();
  app::RegisterContentAssets(content);
  engine::World world;
  std::vector<std::string> names;
  for (const auto& [name, data] : content.catalogue.memberTemplates) names.push_back(name);
  // The chick's template is named in the tuning, so it joins the list by hand.
  names.push_back(content.tuning.chick);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::Template* recipe = engine::Assets::FindTemplate(name);
    ASSERT_NE(recipe, nullptr);
    engine::SceneObject& model = world.Instantiate(*recipe);
    const auto animators = model.GetComponentsInChildren<engine::Animator>(true);
    ASSERT_FALSE(animators.empty());
    // Taken once, before any Play, so each clip is measured against the model as instantiated.
    const std::vector<float> rest = Pose(model);
    for (engine::Animator* animator : animators) {
      const engine::AnimatorController& controller = *animator->Controller();
      std::set<std::string> played;
      for (const engine::AnimatorState& state : controller.states) {
        std::vector<engine::ClipVariant> variants = state.variants;
        // The state's own clip stands for selector value 0. A state with clip A and a variant {1,
        // B} is thus played twice: 0 expects A, 1 expects B.
        variants.insert(variants.begin(), {0, state.clip});
        for (const engine::ClipVariant& variant : variants) {
          // The selector is set before Play, since the clip is checked straight after it with no
          // Advance between.
          if (!state.selector.empty()) animator->SetInteger(state.selector, variant.value);
          animator->Play(state.name);
          ASSERT_EQ(animator->CurrentClipName(), variant.clip) << state.name << " " << variant.value;
          const engine::AnimationClip* clip = controller.FindClip(variant.clip);
          ASSERT_NE(clip, nullptr);
          // Half way in, because a clip that ends where it began would show no change at its end.
          animator->Advance(clip->length / 2);
          EXPECT_GT(Difference(Pose(model), rest), 1e-3f) << controller.name << "'s " << clip->name << " stands still";
          played.insert(clip->name);
        }
      }
      // The reverse check: a clip the controller holds but no state or variant reaches fails here.
      for (const engine::AnimationClip& clip : controller.clips)
        EXPECT_TRUE(played.count(clip.name)) << controller.name << "'s " << clip.name << " is played by no state";
    }
  }
}

}  // namespace
