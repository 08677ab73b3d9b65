#include "screens/boot/IntroController.h"

#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "services/RemoteManager.h"

void IntroController::OnStart() { StartRoutine(Boot()); }

engine::Routine IntroController::Boot() {
  if (Managers::RemoteManager* remote = Managers::RemoteManager::Instance()) {
    co_await remote->Wait();
  } else {
    engine::Log::Warning("IntroController: no RemoteManager in the boot scene; the game loads without remote values");
  }
  if (_loadStarted) co_return;
  _loadStarted = true;
  // A game scene that is not there is a wiring fault: say so, and the boot scene stays.
  if (const engine::Status loaded = GetWorld().LoadScene(gameSceneIndex); !loaded)
    throw std::runtime_error(loaded.GetError().message);
}
