#pragma once

#include <array>

#include "app/Script.h"
#include "platform/engine/Math.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app {

struct DevSceneSize {
  int rows = 5;
  int seatsPerRow = 6;
};

// A developer aid until the game scene exists: a small stadium of chairs on tiered rows with a
// coloured member capsule on each (members of one colour are one couple), a monitor on posts with world
// texts and a running timer bar, a light and a camera, and a UI canvas with a Turkish title, a
// button, a toggle, a slider and a dropdown. Front ends and their tests draw and click it.
// Its root is kept across scene loads, so the boot flow does not clear it.
class DevScene {
 public:
  static constexpr std::array<engine::Color, 8> kCoupleColors{{
      {0.56f, 0.27f, 0.80f, 1},  // purple
      {0.16f, 0.42f, 0.90f, 1},  // blue
      {0.90f, 0.17f, 0.17f, 1},  // red
      {0.98f, 0.84f, 0.12f, 1},  // yellow
      {0.16f, 0.74f, 0.28f, 1},  // green
      {0.98f, 0.52f, 0.10f, 1},  // orange
      {0.10f, 0.80f, 0.84f, 1},  // cyan
      {0.97f, 0.42f, 0.72f, 1},  // pink
  }};

  static engine::SceneObject& Build(engine::World& world, DevSceneSize size = {});
};

// The script command "demo-scene [ROWS SEATS]".
[[nodiscard]] ScriptCommand DevSceneCommand();

}  // namespace app
