#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Managers {

// Game flow across stages and levels, and the camera settings of a built stadium.
class GameManager : public engine::Component {
 public:
  [[nodiscard]] static GameManager* Instance() noexcept { return _instance.Get(); }

  // Resets the camera rig with how far it may move (y, z) and the stadium's slope in degrees.
  void SetCameraSettings(engine::Vec2 yzClamping, float degree) {
    _cameraClamp = yzClamping;
    _cameraDegree = degree;
  }
  [[nodiscard]] engine::Vec2 CameraClamp() const noexcept { return _cameraClamp; }
  [[nodiscard]] float CameraDegree() const noexcept { return _cameraDegree; }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<GameManager> _instance;
  engine::Vec2 _cameraClamp{0, 0};
  float _cameraDegree = 0;
};

}  // namespace Managers
