#pragma once

#include <vector>

#include "gameplay/features/EventData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace Person {
class MemberController;
}
namespace Managers::Camera {
class CameraMover;
}
namespace Managers::PowerUp {
class PowerUpController;
}

namespace Managers::Level {

class LevelCreator;
class MemberFiller;
struct RoundData;

// Runs one round: builds it, plays its intro while input is locked, refills after a seal or an
// egg hatch, and on its end clears the stadium and hands back to the level.
class RoundController : public engine::Component {
 public:
  [[nodiscard]] static RoundController* Instance() noexcept { return _instance.Get(); }

  MemberFiller* memberFiller = nullptr;
  engine::Transform* lightTransform = nullptr;
  LevelCreator* levelCreator = nullptr;
  Camera::CameraMover* cameraMover = nullptr;
  PowerUp::PowerUpController* powerUpController = nullptr;
  // The members seated when the round was built, minus those matched since.
  std::vector<Person::MemberController*> MemberControllers;

  [[nodiscard]] bool IsRoundCompleted() const noexcept { return _isRoundCompleted; }
  [[nodiscard]] const RoundData* RoundInPlay() const noexcept { return _instantRoundData; }
  [[nodiscard]] bool IsCupidLocked() const;
  [[nodiscard]] bool IsShuffleLocked() const;
  [[nodiscard]] bool IsSealLocked() const;
  [[nodiscard]] int DimensionX() const;
  [[nodiscard]] int DimensionY() const;
  [[nodiscard]] bool StopSpawnNewMembers() const;

  void StartRound(const RoundData& thisRoundData, const LevelEvent::EventData* eventOfLevel);
  // Builds the round's stadium and seats its members, without the intro (a developer aid).
  void BuildRound(const RoundData& round);
  // Ends the round once: a second call for the same round does nothing.
  void EndRound(bool isSuccess, bool forced);
  // Runs one refill pass under token 2 after a seal or an egg hatch.
  void MemberFilling();
  void StopMemberFillingRoutine();

 protected:
  void OnCreate() override { _instance = this; }

 private:
  engine::Routine BeforeLevelStartRoutines(bool firstRound);
  engine::Routine EndRoundRoutine(bool isSuccess, bool forced);
  engine::Routine MemberFillingRoutine();

  static inline engine::Ref<RoundController> _instance;
  const RoundData* _instantRoundData = nullptr;
  bool _isRoundCompleted = false;
  bool _eventStarted = false;
  engine::RoutineHandle _memberFillingRoutine;
  engine::RoutineHandle _introRoutine;
};

}  // namespace Managers::Level
