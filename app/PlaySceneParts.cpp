#include "app/PlaySceneParts.h"

#include <memory>

#include "gameplay/board/MonitorGlow.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/board/SkyColor.h"
#include "gameplay/level/ComboMaker.h"
#include "gameplay/level/DoubleRewardController.h"
#include "gameplay/level/HighlightHelper.h"
#include "gameplay/level/LevelManager.h"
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

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color, float emission = 0) {
  auto material = std::make_shared<engine::Material>(engine::Material{name, color, {}});
  if (emission > 0) material->SetFloat("_Emission", emission);
  return material;
}

engine::Renderer& Shape(World& world, SceneObject& parent, const char* name, engine::MeshShape mesh,
                        const std::shared_ptr<engine::Material>& material, engine::Vec3 position, engine::Vec3 scale) {
  auto& object = world.CreateObject(name, &parent.GetTransform());
  object.GetTransform().SetLocalPosition(position);
  object.GetTransform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<engine::Renderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(material);
  return renderer;
}

// The screen faces the stands in a dark frame studded with lights, hung on two chains; the copies
// stand just in front of it, the two kissing spots side by side and new copies to the right until
// the monitor is free. The stage paints the screen, its light colour, the lights and the chains.
void DressMonitor(World& world, Managers::MonitorKissController& kiss, Managers::Level::LevelManager* level) {
  SceneObject* monitor = &kiss.GetObject();
  static const auto screenColor = Paint("monitor_screen", {0.08f, 0.1f, 0.16f, 1});
  static const auto frameColor = Paint("monitor_frame", {0.16f, 0.16f, 0.2f, 1});
  static const auto bulbColor = Paint("monitor_lights", {1.0f, 0.95f, 0.85f, 1}, 0.9f);
  static const auto chainColor = Paint("monitor_chain", {0.6f, 0.6f, 0.62f, 1});
  static const auto lightColor = Paint("monitor_light", {0.95f, 0.9f, 0.75f, 1}, 0.6f);
  auto& screen = Shape(world, *monitor, "Screen", engine::MeshShape::Quad, screenColor, {0, 0, 0.1f}, {4.2f, 2.3f, 1});
  auto& frame = world.CreateObject("Frame", &monitor->GetTransform());
  for (const float y : {-1.25f, 1.25f})
    Shape(world, frame, "Bar", engine::MeshShape::Cube, frameColor, {0, y, 0.12f}, {4.6f, 0.2f, 0.3f});
  for (const float x : {-2.2f, 2.2f})
    Shape(world, frame, "Post", engine::MeshShape::Cube, frameColor, {x, 0, 0.12f}, {0.2f, 2.7f, 0.3f});
  std::vector<engine::Renderer*> bulbs;
  for (int i = 0; i < 9; ++i)
    for (const float y : {-1.25f, 1.25f})
      bulbs.push_back(&Shape(world, frame, "Bulb", engine::MeshShape::Sphere, bulbColor,
                             {-2.0f + 0.5f * static_cast<float>(i), y, -0.04f}, {0.11f, 0.11f, 0.06f}));
  // A strip under the screen in the stage's screen colour: the colour the screen glows towards.
  auto& strip =
      Shape(world, frame, "LightStrip", engine::MeshShape::Cube, lightColor, {0, -1.42f, 0.12f}, {3.6f, 0.06f, 0.2f});
  std::vector<engine::Renderer*> chains;
  for (const float x : {-1.6f, 1.6f})
    chains.push_back(
        &Shape(world, frame, "Chain", engine::MeshShape::Cylinder, chainColor, {x, 2.6f, 0.12f}, {0.05f, 1.3f, 0.05f}));
  kiss.room1 = &Spot(world, *monitor, "Room1", {-0.5f, -0.9f, -0.3f});
  kiss.room2 = &Spot(world, *monitor, "Room2", {0.5f, -0.9f, -0.3f});
  kiss.queueSection = &Spot(world, *monitor, "QueueSection", {1.6f, -0.9f, -0.3f});
  kiss.animationTime = 1.5f;
  auto& glow = monitor->AddComponent<Managers::MonitorGlow>();
  glow.screen = &screen;
  glow.light = &strip;
  glow.spots = {kiss.room1, kiss.room2, kiss.queueSection};
  if (level) {
    level->screenBackgroundRenderer = &screen;
    level->screenColorRenderers.push_back(&strip);
    level->planesAndLights = bulbs;
    level->chains = chains;
  }
  // The game opens on the menu, where the monitor is hidden; the camera rig shows it again when a
  // level sets the stadium's angle.
  monitor->SetActive(false);
}

// The sky behind the stands (the camera's clear colour) and the field in front of them, in the
// stage's colours.
void DressSurroundings(World& world, Managers::Level::LevelManager& level) {
  static const auto sky = Paint("sky", {0.36f, 0.45f, 0.62f, 1});
  static const auto field = Paint("field", {0.3f, 0.55f, 0.35f, 1});
  SceneObject& holder = level.GetObject();
  auto& skyPaint = Shape(world, holder, "Sky", engine::MeshShape::None, sky, {0, 0, 0}, {1, 1, 1});
  level.gradientRenderers.push_back(&skyPaint);
  auto& tint = skyPaint.GetObject().AddComponent<Managers::SkyColor>();
  tint.sky = &skyPaint;
  tint.camera = world.FindFirst<engine::Camera>();
  level.foreGroundRenderer =
      &Shape(world, holder, "Field", engine::MeshShape::Cube, field, {0, -0.9f, -7}, {60, 0.4f, 12});
}

}  // namespace

void BuildPlayParts(World& world, Managers::MonitorKissController& monitor) {
  auto* level = world.FindFirst<Managers::Level::LevelManager>();
  DressMonitor(world, monitor, level);
  if (level) DressSurroundings(world, *level);

  auto& combo = world.CreateObject("ComboMaker").AddComponent<Managers::Level::ComboMaker>();
  combo.comboTime = 4;
  combo.maxComboCount = 5;
  world.CreateObject("HighlightHelper").AddComponent<Managers::Level::HighlightHelper>().time = 5;
  world.CreateObject("DoubleRewardController").AddComponent<Managers::Level::DoubleRewardController>();
  world.CreateObject("PlayerManager").AddComponent<Managers::PlayerManager>();
}

}  // namespace app
