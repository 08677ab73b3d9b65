/*
 * Builds one camera mapping and answers questions with it in both directions. FromCamera fixes the
 * eye, view and projection for a viewport; WorldToScreen runs a point through them, and ScreenRay
 * runs a pixel back through their inverse. Pixels count from the top left while clip space has y
 * up, so both flip y.
 */
#include "desktop/CameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace desktop {
namespace {

constexpr engine::Vec3 kDefaultEye{0, 6, -14};
constexpr engine::Vec3 kDefaultTarget{0, 2, 0};
constexpr engine::Color kDefaultBackground{0.47f, 0.68f, 0.92f, 1};

}  // namespace

CameraView CameraView::FromWorld(const engine::World& world, Viewport viewport) {
  // The same camera as Camera::Main(), but from the world being drawn rather than the current one.
  return FromCamera(world.FindFirst<engine::Camera>(), viewport);
}

CameraView CameraView::FromCamera(const engine::Camera* camera, Viewport viewport) {
  CameraView view;
  view._viewport = viewport;
  float nearPlane = 0.1f;
  float farPlane = 200;
  engine::Vec3 up{0, 1, 0};
  // A missing or disabled camera gets the default view, so callers can always draw.
  if (camera && camera->IsActiveAndEnabled()) {
    const engine::Transform& transform = camera->GetTransform();
    view._eye = transform.Position();
    view._forward = transform.Forward();
    up = transform.Up();
    view._fieldOfView = camera->fieldOfView;
    view._background = camera->background;
    nearPlane = camera->nearPlane;
    farPlane = camera->farPlane;
  } else {
    view._eye = kDefaultEye;
    view._forward = glm::normalize(kDefaultTarget - kDefaultEye);
    view._fieldOfView = 50;
    view._background = kDefaultBackground;
  }
  // Keeps the projection finite whatever the camera holds: near 0 becomes 0.001, and near 0.1 with
  // far 0.05 gets far 0.2.
  nearPlane = std::max(nearPlane, 0.001f);
  farPlane = std::max(farPlane, nearPlane * 2);
  view._view = glm::lookAtLH(view._eye, view._eye + view._forward, up);
  view._projection = glm::perspectiveLH_NO(glm::radians(std::clamp(view._fieldOfView, 1.0f, 179.0f)), viewport.Aspect(),
                                           nearPlane, farPlane);
  return view;
}

std::optional<ScreenPoint> CameraView::WorldToScreen(engine::Vec3 world) const {
  const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
  // For this projection w is the distance along the view. At or behind the eye the divide would
  // blow up or mirror the point.
  if (clip.w <= 1e-6f) return std::nullopt;
  const engine::Vec3 ndc = engine::Vec3(clip) / clip.w;
  // From -1..1 to pixels: in a 1920x1080 viewport, ndc (0, 0) lands on (960, 540), and ndc y 1 on
  // row 0.
  const float x = (ndc.x + 1) * 0.5f * static_cast<float>(_viewport.width);
  const float y = (1 - ndc.y) * 0.5f * static_cast<float>(_viewport.height);
  return ScreenPoint{{x, y}, glm::dot(world - _eye, _forward)};
}

engine::Ray CameraView::ScreenRay(engine::Vec2 pixel) const {
  const float x = pixel.x / static_cast<float>(_viewport.width) * 2 - 1;
  const float y = 1 - pixel.y / static_cast<float>(_viewport.height) * 2;
  const glm::mat4 inverse = glm::inverse(ViewProjection());
  // The projection's depth runs from -1 to 1, so these are the pixel's points on the near and far
  // planes. Both need their own divide by w before they can be subtracted.
  glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1, 1);
  glm::vec4 farPoint = inverse * glm::vec4(x, y, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {_eye, glm::normalize(engine::Vec3(farPoint) - engine::Vec3(nearPoint))};
}

float CameraView::PixelsPerMetre(float depth) const noexcept {
  if (depth <= 1e-4f) return 0;
  // Half the visible height at this depth. With a 90 degree field, depth 10 and 1000 pixels of
  // height it is 10 m, giving 500 / 10 = 50 pixels per metre.
  const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f) * depth;
  return static_cast<float>(_viewport.height) * 0.5f / halfHeight;
}

}  // namespace desktop
