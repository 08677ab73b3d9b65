/*
 * Runs one KeptSearch beside fresh World searches and expects the same answers. The first test
 * takes a single search through a chain of scene changes, so an answer left stale by one of them
 * shows at the next comparison; the second puts two worlds to one search.
 */
#include "desktop/KeptSearch.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Renderer.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::Renderer;
using engine::SceneObject;

// A kept search must answer what a fresh search answers after every kind of change to the scene.
class KeptSearchTest : public testing_support::SceneTest {
 protected:
  SceneObject& Drawn(const char* name, engine::Transform* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.AddComponent<Renderer>();
    return object;
  }
};

struct SceneChange {
  const char* name;
  std::function<void(engine::World&, SceneObject& first, SceneObject& second)> apply;
};

TEST_F(KeptSearchTest, FindsWhatAFreshSearchFindsAfterEachChangeToTheScene) {
  SceneObject& first = Drawn("First");
  SceneObject& second = Drawn("Second");
  SceneObject& hidden = world.CreateObject("Hidden");
  hidden.SetActive(false);
  desktop::KeptSearch<Renderer> kept;
  // The changes build on each other and must keep this order: hiding comes before showing, moving
  // in before moving out, and the second object is destroyed last because no later step may use
  // it.
  const std::vector<SceneChange> changes = {
      {"an object made",
       [](engine::World& w, SceneObject&, SceneObject&) { w.CreateObject("Third").AddComponent<Renderer>(); }},
      {"a second renderer on an object",
       [](engine::World&, SceneObject& one, SceneObject&) { one.AddComponent<Renderer>(); }},
      {"an object hidden", [](engine::World&, SceneObject& one, SceneObject&) { one.SetActive(false); }},
      {"an object shown", [](engine::World&, SceneObject& one, SceneObject&) { one.SetActive(true); }},
      {"moved under a hidden parent",
       [&hidden](engine::World&, SceneObject&, SceneObject& two) {
         two.GetTransform().SetParent(&hidden.GetTransform());
       }},
      {"moved back out", [](engine::World&, SceneObject&, SceneObject& two) { two.GetTransform().SetParent(nullptr); }},
      {"a renderer destroyed",
       [](engine::World& w, SceneObject& one, SceneObject&) {
         // This takes the renderer added in the second step, so the object keeps its first one.
         w.Destroy(*one.GetComponents<Renderer>().back());
         w.SweepDestroyed();
       }},
      {"an object destroyed",
       [](engine::World& w, SceneObject&, SceneObject& two) {
         w.Destroy(two);
         w.SweepDestroyed();
       }},
  };
  // Asking before any change gives the search an answer to outdate.
  EXPECT_EQ(kept.All(world), world.FindAll<Renderer>());
  for (const SceneChange& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply(world, first, second);
    EXPECT_EQ(kept.All(world), world.FindAll<Renderer>());
    EXPECT_EQ(kept.First(world), world.FindFirst<Renderer>());
  }
}

TEST_F(KeptSearchTest, KeepsOneWorldsAnswerFromAnothers) {
  Drawn("Here");
  engine::World other(MakeSettings());
  desktop::KeptSearch<Renderer> kept;
  // The worlds are asked in turn, here, there and here again, so that an answer kept for either
  // cannot pass for the other's.
  ASSERT_EQ(kept.All(world).size(), 1u);
  EXPECT_TRUE(kept.All(other).empty()) << "a search of one world is not another's";
  EXPECT_EQ(kept.All(world).size(), 1u);
}

}  // namespace
