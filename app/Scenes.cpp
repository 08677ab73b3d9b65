#include "app/Scenes.h"

namespace app {

void RegisterScenes(engine::World& world) {
  // The boot scene is empty until the loader and the persistent managers exist.
  world.RegisterScene(0, "Boot", [](engine::World&) {});
  world.RegisterScene(1, "Game", [](engine::World&) {});
}

}  // namespace app
