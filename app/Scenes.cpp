#include "app/Scenes.h"

#include "app/BootStep.h"
#include "core/lives/MyHeartManager.h"
#include "core/save/DataManager.h"

namespace app {
namespace {

// PROVISIONAL: the stage count of the sample game, until the level content supplies its stages.
constexpr int kProvisionalStageCount = 3;

void BuildBoot(engine::World& world) { world.CreateObject("BootStep").AddComponent<BootStep>(); }

// The save manager comes first: the lives manager and everything after it read its record. The
// lives manager stays ahead of the level manager to come, so the flush at the level start also
// covers the "quitting" flag the lives start-up clears.
void BuildGame(engine::World& world) {
  world.CreateObject("DataManager").AddComponent<Managers::Data::DataManager>().stageCount = kProvisionalStageCount;
  world.CreateObject("MyHeartManager").AddComponent<Managers::Data::MyHeartManager>();
}

}  // namespace

void RegisterScenes(engine::World& world) {
  world.RegisterScene(0, "Boot", &BuildBoot);
  world.RegisterScene(1, "Game", &BuildGame);
}

}  // namespace app
