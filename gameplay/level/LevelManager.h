#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace Person {
class MemberController;
}
namespace Managers {
class MonitorKissController;
}

namespace Managers::Level {

class RoundController;
struct LevelData;

// Runs one level: moves, the input locks, the per-attempt lists and the animation speed.
class LevelManager : public engine::Component {
 public:
  [[nodiscard]] static LevelManager* Instance() noexcept { return _instance.Get(); }

  // Input-lock tokens.
  static constexpr int kMatchToken = 0;
  static constexpr int kEggHatchToken = 1;
  static constexpr int kRefillToken = 2;
  static constexpr int kRoundEndToken = 3;
  static constexpr int kRoundIntroToken = 4;
  static constexpr int kSealToken = 5;

  RoundController* roundController = nullptr;
  MonitorKissController* monitorKissController = nullptr;
  const engine::Template* cupidCharacter = nullptr;
  const engine::Template* chick = nullptr;
  float animatorMultiplierStep = 0.5f;

  std::vector<int> InteractivityLockerList;
  std::vector<Person::MemberController*> inCycleMembers;
  std::vector<Person::MemberController*> fallInLovesOnMove;
  int KissCountOnLevel = 0;

  [[nodiscard]] int MatchedCharacterCount() const noexcept { return _matchedCharacterCount; }
  void SetMatchedCharacterCount(int count) noexcept { _matchedCharacterCount = count; }
  [[nodiscard]] bool IsInteractivityLocked() const noexcept { return !InteractivityLockerList.empty(); }
  [[nodiscard]] bool IsFallInLoveLocked() const noexcept;
  [[nodiscard]] std::vector<Person::MemberController*>& MemberControllers();
  [[nodiscard]] const LevelData* InstantLevelData() const noexcept { return _instantLevelData; }
  void SetInstantLevelData(const LevelData* level) noexcept { _instantLevelData = level; }

  // Clamped to 1..5; each store restarts a 1 s reset back to 1.
  [[nodiscard]] float AnimatorSpeedMultiplier() const noexcept { return _animatorSpeedMultiplier; }
  void SetAnimatorSpeedMultiplier(float multiplier);
  void IncreaseAnimationSpeed() { SetAnimatorSpeedMultiplier(_animatorSpeedMultiplier + animatorMultiplierStep); }

  // Adds a token; `RemoveLock` takes one occurrence away (nothing when there is none).
  void AddLock(int token) { InteractivityLockerList.push_back(token); }
  void RemoveLock(int token);

 protected:
  void OnCreate() override { _instance = this; }

 private:
  engine::Routine ResetSpeedLater();

  static inline engine::Ref<LevelManager> _instance;
  const LevelData* _instantLevelData = nullptr;
  int _matchedCharacterCount = 0;
  float _animatorSpeedMultiplier = 1;
  engine::RoutineHandle _animatorSpeedResetRoutine;
  std::vector<Person::MemberController*> _noMembers;
};

// Holds an input-lock token for as long as it lives: a sequence stopped part-way still gives its
// token back, because destroying a stopped routine's frame runs this destructor.
class InputLock {
 public:
  InputLock(int token, bool take = true);
  ~InputLock();
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;

 private:
  int _token;
  bool _held;
};

}  // namespace Managers::Level
