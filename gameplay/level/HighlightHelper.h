#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"

namespace Person {
class MemberController;
}

namespace Managers::Level {

// The idle hint: a tapped member is reported here when anything listens.
class HighlightHelper : public engine::Component {
 public:
  static inline engine::StaticHook<Person::MemberController*> OnSelect;
};

}  // namespace Managers::Level
