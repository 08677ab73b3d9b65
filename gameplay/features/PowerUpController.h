#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace Managers {
class Chair;
}
namespace Person {
class MemberController;
}

namespace Managers::PowerUp {

// The power-ups. The armed one takes chair taps through these hooks: the seal takes untouchable
// members and honey seats, Cupid Arrow and Shuffle take touchable members.
class PowerUpController : public engine::Component {
 public:
  [[nodiscard]] static PowerUpController* Instance() noexcept { return _instance.Get(); }

  static inline engine::StaticHook<Managers::Chair*> ChairClick;
  static inline engine::StaticHook<Managers::Chair*> UnTouchableChairClick;
  static inline engine::StaticHook<Person::MemberController*, Person::MemberController*> CupidsMatched;

  // The round's buttons, from the stocks and the round's hide flags.
  void SetPowerUps() {}
  // Disarms whatever is armed at a round's end.
  void ResetPowerUps() {
    ChairClick.Clear();
    UnTouchableChairClick.Clear();
  }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<PowerUpController> _instance;
};

}  // namespace Managers::PowerUp
