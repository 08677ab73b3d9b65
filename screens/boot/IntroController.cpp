#include "screens/boot/IntroController.h"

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
  GetWorld().LoadScene(gameSceneIndex);
}
