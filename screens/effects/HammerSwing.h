#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class UiImage;
}

namespace Managers::Canvases {

// The seal's hammer on its image: it rises, swings down so that its head lands on the struck
// point when the seal's wait of 0.5 s ends, bounces, fades and removes itself. It runs on game
// time, so it stands still while the game does. The picture stands upright with the grip at the
// image's pivot and the head at the top; a turn of 90 degrees lays the head on the point.
class HammerSwing : public engine::Component {
 public:
  static constexpr float kStrikeSeconds = 0.5f;  // the seal's wait: the head lands as the seal acts
  static constexpr float kSeconds = 0.75f;       // the whole swing, the bounce and the fade

  // Puts the hammer in its first pose for a strike on a canvas point.
  void StrikeAt(engine::Vec2 canvasPoint);

 protected:
  void OnFrame() override;

 private:
  void Pose();

  engine::Ref<engine::UiImage> _image;  // found at the first pose
  engine::Vec2 _strikePoint{0, 0};
  float _elapsed = 0;
};

}  // namespace Managers::Canvases
