#include "app/PlaySceneParts.h"

#include <memory>

#include "gameplay/board/MonitorKissController.h"
#include "gameplay/level/ComboMaker.h"
#include "gameplay/level/DoubleRewardController.h"
#include "gameplay/level/HighlightHelper.h"
#include "gameplay/level/PlayerManager.h"
#include "platform/engine/Renderer.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::World;

engine::Transform& Spot(World& world, SceneObject& monitor, const char* name, engine::Vec3 position) {
  auto& spot = world.CreateObject(name, &monitor.GetTransform());
  spot.GetTransform().SetLocalPosition(position);
  return spot.GetTransform();
}

// The screen faces the stands; the copies stand just in front of it, the two kissing spots side
// by side and new copies to the right until the monitor is free.
void DressMonitor(World& world, Managers::MonitorKissController& kiss) {
  SceneObject* monitor = &kiss.GetObject();
  static const auto screenColor =
      std::make_shared<engine::Material>(engine::Material{"monitor_screen", {0.08f, 0.1f, 0.16f, 1}, {}});
  auto& screen = world.CreateObject("Screen", &monitor->GetTransform());
  screen.GetTransform().SetLocalPosition({0, 0, 0.1f});
  screen.GetTransform().SetLocalScale({4.2f, 2.3f, 1.0f});
  auto& renderer = screen.AddComponent<engine::Renderer>();
  renderer.mesh = engine::MeshShape::Quad;
  renderer.SetSharedMaterial(screenColor);
  kiss.room1 = &Spot(world, *monitor, "Room1", {-0.5f, -0.9f, -0.3f});
  kiss.room2 = &Spot(world, *monitor, "Room2", {0.5f, -0.9f, -0.3f});
  kiss.queueSection = &Spot(world, *monitor, "QueueSection", {1.6f, -0.9f, -0.3f});
  kiss.animationTime = 1.5f;
  // The game opens on the menu, where the monitor is hidden; the camera rig shows it again when a
  // level sets the stadium's angle.
  monitor->SetActive(false);
}

}  // namespace

void BuildPlayParts(World& world, Managers::MonitorKissController& monitor) {
  DressMonitor(world, monitor);

  auto& combo = world.CreateObject("ComboMaker").AddComponent<Managers::Level::ComboMaker>();
  combo.comboTime = 4;
  combo.maxComboCount = 5;
  world.CreateObject("HighlightHelper").AddComponent<Managers::Level::HighlightHelper>().time = 5;
  world.CreateObject("DoubleRewardController").AddComponent<Managers::Level::DoubleRewardController>();
  world.CreateObject("PlayerManager").AddComponent<Managers::PlayerManager>();
}

}  // namespace app
