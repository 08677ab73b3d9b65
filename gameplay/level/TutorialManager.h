#pragma once

#include "gameplay/level/TutorialType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace Managers::Level::Tutorial {

// The per-round lessons. While a lesson holds the board, taps are ignored. The lessons' steps
// are driven through `TutorialAction`.
class TutorialManager : public engine::Component {
 public:
  [[nodiscard]] static TutorialManager* Instance() noexcept { return _instance.Get(); }

  static inline engine::StaticHook<> TutorialAction;

  bool InteractivityLockedByTutorial = false;
  bool movesAndMissionsHided = false;
  bool SameMembersForFallInLove = false;

  // The round's hide flags: the three power-up buttons and the moves-and-goals area.
  void SetTutorial(bool hideCupid, bool hideShuffle, bool hideSeal, bool hideMovesAndMissions);
  void StartTutorial(TutorialType tutorialType);
  void StopTutorial();
  void CloseFallInLoveSection() {}

  [[nodiscard]] TutorialType RunningTutorial() const noexcept { return _running; }
  [[nodiscard]] static bool LockedByTutorial() noexcept {
    return Instance() && Instance()->InteractivityLockedByTutorial;
  }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<TutorialManager> _instance;
  TutorialType _running = TutorialType::None;
};

}  // namespace Managers::Level::Tutorial
