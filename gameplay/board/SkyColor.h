#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace Managers {

// The sky behind the stadium is the camera's clear colour: this keeps it the colour of the `sky`
// renderer's material, which the stage paints (a renderer with no mesh, so nothing draws it).
// Presentation only: nothing reads it.
class SkyColor : public engine::Component {
 public:
  engine::Renderer* sky = nullptr;
  engine::Camera* camera = nullptr;

 protected:
  void OnLateFrame() override;
};

}  // namespace Managers
