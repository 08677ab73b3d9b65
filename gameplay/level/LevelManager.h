#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace Person {
class MemberController;
}
namespace Managers {
class MatchController;
class MonitorKissController;
class SelectedRoom;
}  // namespace Managers

namespace Managers::Level {

class RoundController;
struct LevelData;
struct RoundData;

// Runs one level: its moves and gold, the stage's look, the rounds one after another, the move
// spent per attempt, and the level's end. It owns the input locks, the per-attempt lists and the
// animation speed multiplier.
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
  std::vector<SelectedRoom*> rooms;  // slot 1 takes the first pick, slot 0 the second
  MonitorKissController* monitorKissController = nullptr;
  MatchController* matchController = nullptr;
  const engine::Template* cupidCharacter = nullptr;
  const engine::Template* chick = nullptr;
  engine::Renderer* foreGroundRenderer = nullptr;
  std::vector<engine::Renderer*> gradientRenderers;
  engine::Renderer* screenBackgroundRenderer = nullptr;
  std::vector<engine::Renderer*> screenColorRenderers;
  std::vector<engine::Renderer*> planesAndLights;
  std::vector<engine::Renderer*> chains;
  engine::Transform* middleGround = nullptr;
  // The post-processing volume: on while a level runs, with the stage's profile.
  bool postProcessVolumeEnabled = false;
  std::string postProcessProfile;
  float animatorMultiplierStep = 0.5f;

  std::vector<int> InteractivityLockerList;
  std::vector<Person::MemberController*> inCycleMembers;
  std::vector<Person::MemberController*> fallInLovesOnMove;
  int GoldAwardOnLevel = 0;
  int KissCountOnLevel = 0;

  [[nodiscard]] bool IsSuccess() const noexcept { return _isSuccess; }
  void SetIsSuccess(bool success) noexcept { _isSuccess = success; }
  [[nodiscard]] bool ExtraHealed() const noexcept { return _extraHealed; }
  [[nodiscard]] bool IsImmune() const noexcept { return _isImmune; }
  void SetIsImmune(bool immune) noexcept { _isImmune = immune; }
  [[nodiscard]] int MatchedCharacterCount() const noexcept { return _matchedCharacterCount; }
  void SetMatchedCharacterCount(int count) noexcept { _matchedCharacterCount = count; }
  [[nodiscard]] int MoveCounter() const noexcept { return _moveCounter; }
  [[nodiscard]] int RoundCounter() const noexcept { return _roundCounter; }

  [[nodiscard]] std::vector<Person::MemberController*>& MemberControllers();
  [[nodiscard]] bool IsAutoFill() const;
  [[nodiscard]] bool UselessChairs() const;
  [[nodiscard]] bool IsInteractivityLocked() const noexcept { return !InteractivityLockerList.empty(); }
  // No sequence holds a lock and no member on the board is dropping, gliding or hatching: nothing
  // that could still change the round's outcome is under way.
  [[nodiscard]] bool IsBoardSettled() const;
  [[nodiscard]] int RoundCountsOfLevel() const;
  [[nodiscard]] int RoundNumberOnPlay() const noexcept { return _roundCounter + 1; }
  [[nodiscard]] bool IsFallInLoveLocked() const noexcept;
  [[nodiscard]] const LevelData* InstantLevelData() const noexcept { return _instantLevelData; }
  void SetInstantLevelData(const LevelData* level) noexcept { _instantLevelData = level; }
  // True from StartLevel until the level has ended.
  [[nodiscard]] bool InLevel() const noexcept { return _inLevel; }
  // The level's moves are spent: no tap is taken while the board settles before the end-of-level
  // screen opens, nor behind it.
  [[nodiscard]] bool IsOutOfMoves() const noexcept { return _inLevel && _moveCounter <= 0; }

  // The animation speed multiplier stays between the normal speed and the most; each store
  // restarts the hold, after which it is back to normal.
  static constexpr float kNormalAnimatorSpeed = 1.0f;
  static constexpr float kMaxAnimatorSpeed = 5.0f;
  static constexpr double kAnimatorSpeedHoldSeconds = 1.0;

  [[nodiscard]] float AnimatorSpeedMultiplier() const noexcept { return _animatorSpeedMultiplier; }
  void SetAnimatorSpeedMultiplier(float multiplier);
  void IncreaseAnimationSpeed() { SetAnimatorSpeedMultiplier(_animatorSpeedMultiplier + animatorMultiplierStep); }

  // Adds a token; `RemoveLock` takes one occurrence away (nothing when there is none).
  void AddLock(int token) { InteractivityLockerList.push_back(token); }
  void RemoveLock(int token);

  void StartLevel(const LevelData& newLevelData);
  void SetStadiumDetails();
  void RoundEnd(bool isRoundSuccess, bool forced);
  void EndLevel(bool isLevelSuccess, bool forced);
  [[nodiscard]] engine::Routine Attempting();
  void IncreaseMove(int amount);
  void LevelFailed();
  void LevelSuccess();
  void RestartLevel();  // nothing calls it: no screen offers a restart
  void StartRound(const RoundData& newRoundData);

 protected:
  void OnCreate() override { _instance = this; }
  void OnStart() override;

 private:
  engine::Routine ResetSpeedLater();
  [[nodiscard]] const RoundData* CurrentRound() const;

  static inline engine::Ref<LevelManager> _instance;
  const LevelData* _instantLevelData = nullptr;
  int _roundCounter = 0;
  int _moveCounter = 0;
  int _matchedCharacterCount = 0;
  float _animatorSpeedMultiplier = kNormalAnimatorSpeed;
  engine::RoutineHandle _animatorSpeedResetRoutine;
  bool _isSuccess = false;
  bool _extraHealed = false;
  bool _isImmune = false;
  bool _inLevel = false;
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
