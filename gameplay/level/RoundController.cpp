#include "gameplay/level/RoundController.h"

#include "gameplay/board/ChairManager.h"
#include "gameplay/level/LevelCreator.h"
#include "gameplay/level/LevelManager.h"

namespace Managers::Level {

void RoundController::BuildRound(const RoundData& round) {
  _roundInPlay = &round;
  _isRoundCompleted = false;
  if (levelCreator) MemberControllers = levelCreator->CreateLevel(round);
}

void RoundController::MemberFilling() {}

void RoundController::EndRound(bool isSuccess, bool /*forced*/) {
  if (_isRoundCompleted) return;
  _isRoundCompleted = true;
  StartRoutine(EndRoundRoutine(isSuccess));
}

engine::Routine RoundController::EndRoundRoutine(bool isSuccess) {
  if (LevelManager* level = LevelManager::Instance()) level->AddLock(LevelManager::kRoundEndToken);
  ChairManager* chairs = ChairManager::Instance();
  if (!chairs) co_return;
  if (isSuccess) co_await chairs->EndRoundAutoBlowOnChairs();
  else chairs->CacheMemberControllersOfChairsToPool();
}

}  // namespace Managers::Level
