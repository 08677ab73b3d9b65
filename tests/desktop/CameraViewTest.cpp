/*
 * Checks how world points and canvas points turn into window pixels, and back again. The camera
 * tests place one camera in a fresh world, build a view from that world and compare it with the
 * camera's own axes. A view is built after the camera has been set up or switched off, since it is
 * taken from the world at that moment. The canvas tests need no world: they fit a reference size
 * into windows of several shapes and compare with figures worked out by hand.
 */
#include "desktop/CameraView.h"
#include "desktop/CanvasLayout.h"

#include <gtest/gtest.h>

#include "platform/engine/Renderer.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The camera stands off the origin and is turned about two axes, so a swapped axis or a wrong sign
// shows up in the results. The world owns the camera; the pointer is only borrowed.
class CameraViewTest : public testing_support::SceneTest {
 protected:
  CameraViewTest() {
    engine::SceneObject& object = world.CreateObject("Camera");
    object.GetTransform().SetPosition({1, 2, -8});
    object.GetTransform().SetEulerAngles({10, 5, 0});
    camera = &object.AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
  }
  engine::Camera* camera = nullptr;
  const desktop::Viewport viewport{720, 1280};
};

TEST_F(CameraViewTest, LooksAlongTheCamerasForwardWithXRightAndYUp) {
  const auto view = desktop::CameraView::FromWorld(world, viewport);
  const engine::Transform& at = camera->GetTransform();
  const auto ahead = view.WorldToScreen(at.Position() + at.Forward() * 5.0f);
  ASSERT_TRUE(ahead);
  // A point straight ahead falls in the middle of the window: 720 / 2 and 1280 / 2.
  EXPECT_NEAR(ahead->pixel.x, 360, 0.01f);
  EXPECT_NEAR(ahead->pixel.y, 640, 0.01f);
  EXPECT_NEAR(ahead->depth, 5, 1e-4f);
  const auto right = view.WorldToScreen(at.Position() + at.Forward() * 5.0f + at.Right());
  const auto up = view.WorldToScreen(at.Position() + at.Forward() * 5.0f + at.Up());
  EXPECT_GT(right->pixel.x, 360);
  EXPECT_LT(up->pixel.y, 640);  // pixels count down from the top
  EXPECT_FALSE(view.WorldToScreen(at.Position() - at.Forward() * 5.0f)) << "behind the camera";
}

TEST_F(CameraViewTest, TheRayThroughAPointsPixelPassesThroughThePoint) {
  const auto view = desktop::CameraView::FromWorld(world, viewport);
  for (const Vec3 point : {Vec3{0, 0, 0}, Vec3{3, 1, 4}, Vec3{-2, 4, 10}}) {
    const auto shown = view.WorldToScreen(point);
    ASSERT_TRUE(shown);
    const engine::Ray ray = view.ScreenRay(shown->pixel);
    const Vec3 toPoint = point - ray.origin;
    // The point on the ray nearest to the target, found by projecting onto the direction. This
    // holds only if the direction has unit length.
    const Vec3 closest = ray.origin + ray.direction * glm::dot(toPoint, ray.direction);
    EXPECT_LT(glm::distance(closest, point), 1e-3f);
  }
}

TEST_F(CameraViewTest, PixelsPerMetreMatchesTheProjection) {
  const auto view = desktop::CameraView::FromWorld(world, viewport);
  const engine::Transform& at = camera->GetTransform();
  const Vec3 centre = at.Position() + at.Forward() * 6.0f;
  // A vertical metre centred 6 ahead of the camera. The lower end has the larger y, so it comes
  // first to keep the span positive.
  const float span =
      view.WorldToScreen(centre - at.Up() * 0.5f)->pixel.y - view.WorldToScreen(centre + at.Up() * 0.5f)->pixel.y;
  EXPECT_NEAR(span, view.PixelsPerMetre(6), 0.5f);
}

TEST_F(CameraViewTest, WithNoActiveCameraADefaultViewShowsTheOrigin) {
  camera->GetObject().SetActive(false);
  const auto view = desktop::CameraView::FromWorld(world, viewport);
  const auto origin = view.WorldToScreen({0, 0, 0});
  ASSERT_TRUE(origin);
  EXPECT_GT(origin->pixel.y, 0);
  // The default view is held only to having the origin within the window's height and centred
  // across it.
  EXPECT_LT(origin->pixel.y, 1280);
  EXPECT_NEAR(origin->pixel.x, 360, 0.5f);
}

struct FitCase {
  Vec2 reference;
  desktop::Viewport window;
  float scale;
  Vec2 offset;
};

class CanvasLayoutTest : public testing::TestWithParam<FitCase> {};

TEST_P(CanvasLayoutTest, FitsTheCanvasKeepingItsAspect) {
  const auto layout = desktop::CanvasLayout::Fit(GetParam().reference, GetParam().window);
  EXPECT_FLOAT_EQ(layout.scale, GetParam().scale);
  EXPECT_NEAR(layout.offset.x, GetParam().offset.x, 1e-3f);
  EXPECT_NEAR(layout.offset.y, GetParam().offset.y, 1e-3f);
  const Vec2 point{123, 456};
  EXPECT_LT(glm::distance(layout.ToCanvas(layout.ToPixels(point)), point), 1e-3f);
}

// The scale is the smaller of the two side ratios and the offset is half of what is left over. For
// 1920 by 1080 the ratios are 1.78 and 0.5625; the canvas is then 1080 * 0.5625 = 607.5 wide, and
// (1920 - 607.5) / 2 = 656.25.
const FitCase kFits[] = {
    {{1080, 1920}, {540, 960}, 0.5f, {0, 0}},             // same shape
    {{1080, 1920}, {1920, 1080}, 0.5625f, {656.25f, 0}},  // a landscape window: bars at the sides
    {{1080, 1920}, {1080, 2400}, 1, {0, 240}},            // a taller phone: bars above and below
};
INSTANTIATE_TEST_SUITE_P(Windows, CanvasLayoutTest, testing::ValuesIn(kFits));

}  // namespace
