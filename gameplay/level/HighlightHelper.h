#pragma once

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Person {
class MemberController;
}

namespace Managers::Level {

// The idle hint: after `time` idle seconds it would highlight a matching pair. It is switched
// off in this game, so it never highlights; a tapped member is still reported through OnSelect.
class HighlightHelper : public engine::Component {
 public:
  static inline engine::StaticHook<Person::MemberController*> OnSelect;

  float time = 0;  // idle seconds

  void StartLevel();
  void RestartTimer();
  void EndLevel();
  void OnSelection(Person::MemberController* member);

 protected:
  void OnDestroy() override;

 private:
  engine::Routine IdleTimer();

  engine::RoutineHandle _idleTimerRoutine;
  bool _onHighlighting = false;
  std::pair<engine::Ref<Person::MemberController>, engine::Ref<Person::MemberController>> _highlightedMembers;
  int _counter = 0;
};

}  // namespace Managers::Level
