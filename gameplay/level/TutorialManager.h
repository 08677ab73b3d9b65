#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Managers::Level::Tutorial {

// The per-round lessons. While a lesson holds the board, taps are ignored.
class TutorialManager : public engine::Component {
 public:
  [[nodiscard]] static TutorialManager* Instance() noexcept { return _instance.Get(); }

  bool InteractivityLockedByTutorial = false;
  bool movesAndMissionsHided = false;
  bool SameMembersForFallInLove = false;  // the refill seats the round's designed members again

  [[nodiscard]] static bool LockedByTutorial() noexcept { return Instance() && Instance()->InteractivityLockedByTutorial; }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<TutorialManager> _instance;
};

}  // namespace Managers::Level::Tutorial
