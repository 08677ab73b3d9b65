// Every sprite the game's scenes, templates and goals name has a picture the front ends draw, and
// each goal kind (each heart colour too) has an icon of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Script.h"
#include "gameplay/EnumNames.h"
#include "gameplay/features/MissionManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpritePictures.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "screens/CanvasManager.h"
#include "screens/InGameCanvasController.h"
#include "screens/StageCanvas.h"
#include "tests/app/ScriptedGame.h"

namespace {

using Managers::Mission::MissionType;
using Person::MemberColor;

// The sprites named under `transform`, hidden objects included.
void CollectSprites(const engine::Transform& transform, std::set<std::string>& sprites) {
  // Images and sprite renderers keep their names in separate component types, so both are asked.
  // Empty names are skipped, and the set folds repeated ones together.
  for (const auto* image : transform.Object().GetComponents<engine::UiImage>())
    if (!image->sprite.empty()) sprites.insert(image->sprite);
  for (const auto* sprite : transform.Object().GetComponents<engine::SpriteRenderer>())
    if (!sprite->sprite.empty()) sprites.insert(sprite->sprite);
  for (const engine::Transform* child : transform.Children()) CollectSprites(*child, sprites);
}

// A player's game (no developer panel) in its game scene.
class SpritePictures : public testing_support::ScriptedGame<> {
 protected:
  SpritePictures() : ScriptedGame(1, false) {}
  void SetUp() override {
    ScriptedGame::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone, so without this
    // test the scene would be run on a game that didn't boot.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app::RunUntilGameScene(frontEnd));
  }
  engine::World& World() { return frontEnd.GetGame().World(); }
  // What a template's copy names, the copy gone again at once.
  void CollectFrom(const engine::Template* recipe, std::set<std::string>& sprites) {
    // Ends just this helper: a missing template fails the test, but the remaining ones are still
    // collected.
    ASSERT_NE(recipe, nullptr);
    engine::SceneObject& copy = World().Instantiate(*recipe, nullptr);
    CollectSprites(copy.GetTransform(), sprites);
    // The set holds copies of the names, so they outlive the copy of the template.
    World().Destroy(copy);
  }
};

TEST_F(SpritePictures, EverySpriteTheGameNamesHasAPicture) {
  std::set<std::string> sprites;
  for (const engine::SceneObject* root : World().Roots()) CollectSprites(root->GetTransform(), sprites);
  const auto* inGame = Managers::Canvases::CanvasManager::InGame();
  ASSERT_NE(inGame, nullptr);
  for (const engine::Template* recipe : {inGame->kissImage, inGame->missionImage, inGame->hammerObject})
    CollectFrom(recipe, sprites);
  CollectFrom(World().FindFirst<Managers::Canvases::StageCanvas>()->kissImage, sprites);
  const auto& missions = *Managers::Mission::MissionManager::Instance();
  // Tries all pairs of kind and colour; kinds that give the same sprite for several colours add it
  // once. Names go in unfiltered here, so an empty one would be put to the picture check too.
  for (int kind = 0; kind < Managers::EnumCount<MissionType>(); ++kind)
    for (int color = 0; color < Managers::EnumCount<MemberColor>(); ++color)
      sprites.insert(missions.SpriteOf(static_cast<MissionType>(kind), static_cast<MemberColor>(color)));
  // These two names guard against a collection that came back short, since the loop below would
  // pass on an empty set.
  EXPECT_TRUE(sprites.contains("hammer"));
  EXPECT_TRUE(sprites.contains("kiss"));
  for (const std::string& sprite : sprites) EXPECT_TRUE(engine::HasSpritePicture(sprite)) << sprite;
}

TEST_F(SpritePictures, EachGoalKindAndHeartColourHasAnIconOfItsOwn) {
  const auto& missions = *Managers::Mission::MissionManager::Instance();
  std::set<std::string> icons;
  int goals = 0;
  for (int kind = 0; kind < Managers::EnumCount<MissionType>(); ++kind) {
    const auto type = static_cast<MissionType>(kind);
    // Hearts are counted once per colour and any other kind once, with colour 0, because two
    // colours of such a kind may share an icon.
    const int colors = type == MissionType::Heart ? Managers::EnumCount<MemberColor>() : 1;
    // `goals` rises with each insertion and isn't reset between kinds, so it counts the attempts
    // over the whole table.
    for (int color = 0; color < colors; ++color, ++goals)
      icons.insert(missions.SpriteOf(type, static_cast<MemberColor>(color)));
  }
  // A set drops repeats, so two goals sharing an icon leave it one smaller than the count.
  EXPECT_EQ(static_cast<int>(icons.size()), goals);
}

}  // namespace
