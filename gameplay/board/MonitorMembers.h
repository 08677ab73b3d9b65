#pragma once

#include "platform/engine/Object.h"

namespace Person {
class Member;
}

namespace Managers {

// A pair of model copies on the monitor; complete when both are there.
struct MonitorMembers {
  engine::Ref<Person::Member> Member1;
  engine::Ref<Person::Member> Member2;

  [[nodiscard]] bool IsComplete() const noexcept { return Member1 && Member2; }
};

}  // namespace Managers
