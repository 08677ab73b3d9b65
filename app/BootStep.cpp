/*
 * Loads the game scene on start and throws the engine's message if that fails.
 */
#include "app/BootStep.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace app {

void BootStep::OnStart() {
  if (const engine::Status loaded = GetWorld().LoadScene(gameSceneIndex); !loaded)
    throw std::runtime_error(loaded.GetError().message);
}

}  // namespace app
