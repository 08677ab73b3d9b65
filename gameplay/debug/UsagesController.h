#pragma once

#include "platform/engine/Component.h"

namespace engine {
class UiText;
}

namespace Managers {

// The developer panel's usage readout: three texts, shown as they were set.
class UsagesController : public engine::Component {
 public:
  engine::UiText* textCpuUsage = nullptr;
  engine::UiText* textRamUsage = nullptr;
  engine::UiText* textFpsUsage = nullptr;
};

}  // namespace Managers
