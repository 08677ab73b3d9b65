#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace Managers {

// Lights the kiss monitor's screen while it shows members: the screen's colour rises towards the
// light colour (the stage's screen colour) and glows, and sinks back when the monitor is empty.
// It follows whatever material the stage gives the screen. Presentation only: nothing reads it.
class MonitorGlow : public engine::Component {
 public:
  engine::Renderer* screen = nullptr;
  engine::Renderer* light = nullptr;      // its material's colour is the glow's
  std::vector<engine::Transform*> spots;  // where the monitor's copies stand
  float fadeSeconds = 0.3f;
  float brightness = 0.45f;  // how far the screen's colour goes towards the light's

  [[nodiscard]] float Level() const noexcept { return _level; }

 protected:
  void OnLateFrame() override;

 private:
  const engine::Material* _own = nullptr;  // the screen's copy this component tints
  engine::Color _base;
  float _baseEmission = 0;
  float _level = 0;
  float _applied = -1;
};

}  // namespace Managers
