#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace Managers::Level {

// One row of the stadium: the visible structure that wears the stage's wall material.
class RowObject : public engine::Component {
 public:
  engine::Renderer* renderer = nullptr;

  void SetMaterial(std::shared_ptr<engine::Material> material) {
    if (renderer && material) renderer->SetSharedMaterial(std::move(material));
  }
};

}  // namespace Managers::Level
