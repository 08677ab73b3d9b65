#include "gameplay/level/LevelManager.h"

#include <algorithm>

#include "gameplay/level/LevelData.h"
#include "gameplay/level/RoundController.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/World.h"

namespace Managers::Level {

bool LevelManager::IsFallInLoveLocked() const noexcept { return _instantLevelData && _instantLevelData->lockFallInLove; }

std::vector<Person::MemberController*>& LevelManager::MemberControllers() {
  return roundController ? roundController->MemberControllers : _noMembers;
}

void LevelManager::SetAnimatorSpeedMultiplier(float multiplier) {
  _animatorSpeedMultiplier = std::clamp(multiplier, 1.0f, 5.0f);
  StopRoutine(_animatorSpeedResetRoutine);
  _animatorSpeedResetRoutine = StartRoutine(ResetSpeedLater());
}

engine::Routine LevelManager::ResetSpeedLater() {
  co_await engine::WaitSeconds(1.0);
  _animatorSpeedMultiplier = 1;
}

void LevelManager::RemoveLock(int token) {
  const auto found = std::find(InteractivityLockerList.begin(), InteractivityLockerList.end(), token);
  if (found != InteractivityLockerList.end()) InteractivityLockerList.erase(found);
}

InputLock::InputLock(int token, bool take) : _token(token), _held(take && LevelManager::Instance()) {
  if (_held) LevelManager::Instance()->AddLock(_token);
}

InputLock::~InputLock() {
  if (_held)
    if (LevelManager* level = LevelManager::Instance()) level->RemoveLock(_token);
}

}  // namespace Managers::Level
