#include "app/Scenes.h"

#include "app/BootScene.h"
#include "app/DebugPanel.h"
#include "app/GameScene.h"
#include "core/lives/MyHeartManager.h"
#include "core/save/DataManager.h"
#include "gameplay/debug/DebugManager.h"

namespace app {
namespace {

// The save manager comes first: the lives manager and everything after it read its record. The
// lives manager stays ahead of the level manager to come, so the flush at the level start also
// covers the "quitting" flag the lives start-up clears.
void BuildGame(engine::World& world, const Managers::Level::ContentSet& content, sdk::SimAdNetwork& ads,
               bool developer) {
  auto& data = world.CreateObject("DataManager").AddComponent<Managers::Data::DataManager>();
  // A new save is sized by the stages the game has, and a loaded one is checked against them.
  data.stageCount = static_cast<int>(content.stages.size());
  for (const auto& stage : content.stages) data.levelCounts.push_back(static_cast<int>(stage.levelData.size()));
  world.CreateObject("MyHeartManager").AddComponent<Managers::Data::MyHeartManager>();
  BuildBoard(world, content, &ads);
  if (developer)
    for (engine::SceneObject* root : world.Roots())
      if (auto* debug = root->GetComponent<Managers::DebugManager>()) BuildDebugPanel(world, *debug);
}

}  // namespace

void RegisterScenes(engine::World& world, std::shared_ptr<const Managers::Level::ContentSet> content,
                    sdk::SimAdNetwork& ads, BootLoader loader, bool developer) {
  world.RegisterScene(0, "Boot", [loader](engine::World& w) { BuildBootScene(w, loader); });
  world.RegisterScene(1, "Game",
                      [content, &ads, developer](engine::World& w) { BuildGame(w, *content, ads, developer); });
}

}  // namespace app
