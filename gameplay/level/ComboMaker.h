#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Managers::Level {

// The combo: every match raises the stack by one up to a maximum and scores (members removed) ×
// (stack) kisses; a mismatch, or no match for `comboTime` seconds, drops it to 0. The match routine
// reaches it only through the two hooks. The stack is shared by every instance and outlives
// rounds and levels.
class ComboMaker : public engine::Component {
 public:
  // Raised after a successful match, once its kiss goal is counted.
  static inline engine::StaticHook<> OnMatch;
  // Raised on a mismatch.
  static inline engine::StaticHook<> OnUnmatch;

  [[nodiscard]] static ComboMaker* Instance() noexcept { return _instance.Get(); }
  [[nodiscard]] static int ComboStack() noexcept { return _comboStack; }
  // Seconds left on the combo timer (0 when it is not running).
  [[nodiscard]] double TimeLeft() const noexcept { return _timeLeft; }

  // Seconds of game time after the last match or mismatch before the stack drops to 0.
  int comboTime = 0;
  int maxComboCount = 5;

  // Reads false: nothing asks for it.
  [[nodiscard]] bool Combo() const noexcept { return false; }
  // True raises the stack by one (to `maxComboCount` at most), false sets it to 0; the display
  // shows the result either way.
  void SetCombo(bool combo);

  void OnMatchCombo();
  void StopComboMaker();

 protected:
  void OnCreate() override { _instance = this; }
  void OnStart() override;
  void OnDestroy() override;

 private:
  void RestartComboTimer();
  engine::Routine ComboTime();

  static inline engine::Ref<ComboMaker> _instance;
  static inline int _comboStack = 1;
  double _timeLeft = 0;
  engine::RoutineHandle _comboTimeRoutine;
};

}  // namespace Managers::Level
