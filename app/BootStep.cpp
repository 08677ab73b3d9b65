#include "app/BootStep.h"

#include "platform/engine/World.h"

namespace app {

void BootStep::OnStart() { GetWorld().LoadScene(gameSceneIndex); }

}  // namespace app
