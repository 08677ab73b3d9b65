#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"

namespace Managers::Level {

// Combo scoring: the match routine reports matches and mismatches here.
class ComboMaker : public engine::Component {
 public:
  static inline engine::StaticHook<> OnMatch;
  static inline engine::StaticHook<> OnUnmatch;
};

}  // namespace Managers::Level
