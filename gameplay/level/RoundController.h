#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Person {
class MemberController;
}

namespace Managers::Level {

class LevelCreator;
struct RoundData;

// Runs one round: builds it, and ends it on success or failure.
class RoundController : public engine::Component {
 public:
  [[nodiscard]] static RoundController* Instance() noexcept { return _instance.Get(); }

  LevelCreator* levelCreator = nullptr;
  // The members seated when the round was built, minus those matched since.
  std::vector<Person::MemberController*> MemberControllers;

  [[nodiscard]] bool IsRoundCompleted() const noexcept { return _isRoundCompleted; }
  [[nodiscard]] const RoundData* RoundInPlay() const noexcept { return _roundInPlay; }
  void SetRoundInPlay(const RoundData* round) noexcept { _roundInPlay = round; }

  // Builds the round's stadium and seats its members.
  void BuildRound(const RoundData& round);
  // Refills the board after an egg hatch or a seal.
  void MemberFilling();
  // Ends the round once: a second call for the same round does nothing.
  void EndRound(bool isSuccess, bool forced);

 protected:
  void OnCreate() override { _instance = this; }

 private:
  engine::Routine EndRoundRoutine(bool isSuccess);

  static inline engine::Ref<RoundController> _instance;
  const RoundData* _roundInPlay = nullptr;
  bool _isRoundCompleted = false;
};

}  // namespace Managers::Level
