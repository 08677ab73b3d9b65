#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"

namespace Managers {
class Chair;
}

namespace Managers::PowerUp {

// The armed power-up takes chair taps through these hooks: the seal takes untouchable members and
// honey seats, Cupid Arrow and Shuffle take touchable members.
class PowerUpController : public engine::Component {
 public:
  static inline engine::StaticHook<Managers::Chair*> ChairClick;
  static inline engine::StaticHook<Managers::Chair*> UnTouchableChairClick;
};

}  // namespace Managers::PowerUp
