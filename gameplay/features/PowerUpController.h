#pragma once

#include <vector>

#include "gameplay/features/PowerUpType.h"
#include "gameplay/members/MemberType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
namespace Managers {
class Chair;
}
namespace Managers::Level {
class RoundController;
}
namespace Person {
class MemberController;
}

namespace Managers::PowerUp {

class PowerUpButton;

// The power-ups. A button arms one; the armed one takes the next suitable chair tap through these
// hooks: the seal takes untouchable members and honey seats, Cupid Arrow and Shuffle take
// touchable members that are not picked. No power-up spends a move.
class PowerUpController : public engine::Component {
 public:
  [[nodiscard]] static PowerUpController* Instance() noexcept { return _instance.Get(); }

  static inline engine::StaticHook<Managers::Chair*> ChairClick;
  static inline engine::StaticHook<Managers::Chair*> UnTouchableChairClick;
  static inline engine::StaticHook<Person::MemberController*, Person::MemberController*> CupidsMatched;

  // What the seal breaks (besides honey and ice, which it always clears).
  std::vector<Person::MemberType> canBeUsedForSealMemberType;
  // Index 0 the Shuffle button, 1 the Cupid Arrow button, 2 the Seal button: not the type's value.
  std::vector<PowerUpButton*> powerUpButtons;
  Level::RoundController* roundController = nullptr;
  engine::SceneObject* cupidParticleObject = nullptr;
  engine::SceneObject* cupidUI = nullptr;
  engine::SceneObject* sealUI = nullptr;
  engine::SceneObject* shuffleUI = nullptr;
  engine::Camera* cam = nullptr;
  // The cupids made this round and not yet matched.
  std::vector<Person::MemberController*> cupidList;

  static constexpr float kRestScale = 0.3f;
  static constexpr float kArmedScale = 0.4f;
  static constexpr float kOtherScale = 0.2f;

  // Arms the type, or, with one armed, only disarms it. A type the round hides (or any type with
  // no round in play) is not armed.
  void PowerUp(PowerUpType powerUpType);
  void SetPowerUps();
  void ResetPowerUps();
  // Every button's stock and usable flag, then every button to its resting scale, or, with one
  // armed, to the armed look.
  void UpdatePowerUps();

  void Shuffling(Managers::Chair* thisChair);
  void CupidArrow(Managers::Chair* thisChair);
  void Sealing(Managers::Chair* thisChair);
  void OnCupidMatching(Person::MemberController* member1, Person::MemberController* member2);

  void SetPowerUpSizes(int index);
  void ResetPowerUpSizes();

  [[nodiscard]] bool IsArmed() const noexcept { return _powerUpIsLocked; }
  [[nodiscard]] PowerUpType ActivePowerUpType() const noexcept { return _activePowerUpType; }
  // Whether the round in play hides the type; with no round in play every type is hidden.
  [[nodiscard]] bool IsHidden(PowerUpType type) const;

  // The stock of a type in the save record (0 without one); throws for a value outside the enum.
  [[nodiscard]] static int Stock(PowerUpType type);
  // Index of the type's button in `powerUpButtons`.
  [[nodiscard]] static int ButtonIndex(PowerUpType type);

 protected:
  void OnCreate() override { _instance = this; }
  void OnDestroy() override;

 private:
  enum class SealAction { None, ClearHoney, Thaw, Break };
  [[nodiscard]] SealAction ChooseSealAction(const Managers::Chair& chair) const;
  [[nodiscard]] bool RoundRunning() const;
  static void Spend(PowerUpType type);
  void ShowHint(PowerUpType type, bool shown);
  engine::Routine CupidRoutine(std::vector<engine::Ref<Managers::Chair>> targets);
  engine::Routine SealRoutine(engine::Ref<Managers::Chair> chair, engine::Ref<Person::MemberController> member,
                              SealAction action);

  static inline engine::Ref<PowerUpController> _instance;
  bool _powerUpIsLocked = false;
  PowerUpType _activePowerUpType = PowerUpType::CupidArrow;
};

}  // namespace Managers::PowerUp
