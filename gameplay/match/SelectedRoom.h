#pragma once

#include "platform/engine/Component.h"

namespace Person {
class MemberController;
}

namespace Managers {

// One selection slot: slot 1 takes the first pick of an attempt, slot 0 the second.
class SelectedRoom : public engine::Component {
 public:
  [[nodiscard]] Person::MemberController* SelectedMemberController() const noexcept { return _memberOnRoom; }
  void SetSelectedMemberController(Person::MemberController* member) noexcept { _memberOnRoom = member; }

 private:
  Person::MemberController* _memberOnRoom = nullptr;
};

}  // namespace Managers
