#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace desktop {

// A drawable area in pixels.
struct Viewport {
  int width = 1;
  int height = 1;
  [[nodiscard]] float Aspect() const noexcept {
    return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  }
};

// A point on the screen: pixels from the top left, and its depth along the view in metres.
struct ScreenPoint {
  engine::Vec2 pixel{0, 0};
  float depth = 0;
};

// The view and projection of a camera in the engine's left-handed space (x right, y up, z
// forward). Drawing, picking and text placement all use this one mapping, so a click lands on
// what is drawn under it.
class CameraView {
 public:
  // The world's first active camera; a view of the stadium from the front when there is none.
  [[nodiscard]] static CameraView FromWorld(const engine::World& world, Viewport viewport);
  [[nodiscard]] static CameraView FromCamera(const engine::Camera* camera, Viewport viewport);

  [[nodiscard]] const glm::mat4& View() const noexcept { return _view; }
  [[nodiscard]] const glm::mat4& Projection() const noexcept { return _projection; }
  [[nodiscard]] glm::mat4 ViewProjection() const noexcept { return _projection * _view; }
  [[nodiscard]] engine::Vec3 Eye() const noexcept { return _eye; }
  [[nodiscard]] engine::Color Background() const noexcept { return _background; }
  [[nodiscard]] Viewport GetViewport() const noexcept { return _viewport; }

  // Where a world point shows, or nothing when it is behind the camera.
  [[nodiscard]] std::optional<ScreenPoint> WorldToScreen(engine::Vec3 world) const;
  // The ray from the eye through a pixel (from the top left).
  [[nodiscard]] engine::Ray ScreenRay(engine::Vec2 pixel) const;
  // How many pixels one metre covers at a depth along the view.
  [[nodiscard]] float PixelsPerMetre(float depth) const noexcept;

 private:
  glm::mat4 _view{1};
  glm::mat4 _projection{1};
  engine::Vec3 _eye{0, 0, 0};
  engine::Vec3 _forward{0, 0, 1};
  engine::Color _background;
  Viewport _viewport;
  float _fieldOfView = 60;
};

}  // namespace desktop
