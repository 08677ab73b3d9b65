// Screen-space maths the screens use for flying icons: spherical interpolation, world points on
// the screen and on a canvas, and placing an element at a canvas point under any parent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiWorldAnchor.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Slerp, TurnsTheDirectionAndMovesTheLengthLinearly) {
  struct Case {
    const char* name;
    Vec3 from, to;
    float t;
    Vec3 expected;
  };
  const float half = std::sqrt(0.5f);
  const Case cases[] = {
      {"start", {1, 0, 0}, {0, 2, 0}, 0, {1, 0, 0}},
      {"end", {1, 0, 0}, {0, 2, 0}, 1, {0, 2, 0}},
      {"halfway turns 45 degrees, length 1.5", {1, 0, 0}, {0, 2, 0}, 0.5f, Vec3{half, half, 0} * 1.5f},
      {"t below 0 clamps", {1, 0, 0}, {0, 2, 0}, -3, {1, 0, 0}},
      {"t above 1 clamps", {1, 0, 0}, {0, 2, 0}, 7, {0, 2, 0}},
      {"same direction scales", {2, 0, 0}, {4, 0, 0}, 0.5f, {3, 0, 0}},
      {"from the origin is a straight line", {0, 0, 0}, {4, 0, 0}, 0.25f, {1, 0, 0}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ExpectNear(engine::Slerp(row.from, row.to, row.t), row.expected);
  }
}

TEST(Slerp, OppositeDirectionsStillTurnAtTheirLength) {
  const Vec3 mid = engine::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  EXPECT_NEAR(glm::length(mid), 1, 1e-4f);
  EXPECT_NEAR(mid.x, 0, 1e-4f);
}

class ScreenSpace : public testing_support::SceneTest {};

TEST_F(ScreenSpace, WorldPointsLandWhereTheCameraShowsThem) {
  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.screenSize = {200, 100};
  // Straight ahead is the middle; at depth 1 with a 90 degree view, y = 1 is the top edge and
  // x = aspect (2) is the right edge.
  ExpectNear(*camera.WorldToScreenPoint({0, 0, 5}), {100, 50, 5});
  ExpectNear(*camera.WorldToScreenPoint({0, 1, 1}), {100, 0, 1});
  ExpectNear(*camera.WorldToScreenPoint({-2, -1, 1}), {0, 100, 1});
  EXPECT_FALSE(camera.WorldToScreenPoint({0, 0, -1}));
  // The view follows the camera's own placement.
  camera.GetTransform().SetPosition({10, 0, 0});
  camera.GetTransform().SetEulerAngles({0, 90, 0});  // looking along +x
  ExpectNear(*camera.WorldToScreenPoint({15, 0, 0}), {100, 50, 5});
}

TEST_F(ScreenSpace, ScreenPixelsMapOntoTheCentredCanvas) {
  auto& canvas = world.CreateObject("Canvas").AddComponent<engine::UiCanvas>();
  canvas.referenceSize = {1080, 1920};
  // A landscape window: the portrait canvas is 720 high, 405 wide, centred.
  const Vec2 screen{1280, 720};
  const Vec2 topLeft = canvas.ScreenToCanvasPoint({(1280 - 405) / 2.0f, 0}, screen);
  EXPECT_NEAR(topLeft.x, 0, 1e-2f);
  EXPECT_NEAR(topLeft.y, 0, 1e-2f);
  const Vec2 middle = canvas.ScreenToCanvasPoint({640, 360}, screen);
  EXPECT_NEAR(middle.x, 540, 1e-2f);
  EXPECT_NEAR(middle.y, 960, 1e-2f);
}

TEST_F(ScreenSpace, AnElementKeepsItsCanvasPointAcrossAChangeOfParent) {
  auto& root = world.CreateObject("Canvas");
  root.AddComponent<engine::UiCanvas>();
  auto& strip = world.CreateObject("Strip", &root.GetTransform()).AddComponent<engine::UiElement>();
  strip.anchorMin = strip.anchorMax = {0.25f, 0.75f};
  strip.sizeDelta = {400, 100};
  strip.anchoredPosition = {30, -20};
  auto& card = world.CreateObject("Card", &strip.GetTransform()).AddComponent<engine::UiImage>();
  card.anchorMin = card.anchorMax = {0, 0};
  card.anchoredPosition = {50, 10};
  const Vec2 before = card.CanvasPosition();
  EXPECT_NEAR(before.x, 1080 * 0.25f + 30 - 200 + 50, 1e-3f);
  EXPECT_NEAR(before.y, 1920 * 0.75f - 20 - 50 + 10, 1e-3f);

  card.GetTransform().SetParent(&root.GetTransform());
  card.SetCanvasPosition(before);
  const Vec2 after = card.CanvasPosition();
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  EXPECT_NEAR(card.Rect().x + card.Rect().width / 2, before.x, 1e-3f);
  EXPECT_EQ(engine::Ui::CanvasOf(card), root.GetComponent<engine::UiCanvas>());
}

TEST_F(ScreenSpace, AnchoredCaptionFollowsItsWorldPointAfterEachFrame) {
  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.screenSize = {1080, 1920};
  auto& root = world.CreateObject("Canvas");
  root.AddComponent<engine::UiCanvas>();
  auto& caption = world.CreateObject("Caption", &root.GetTransform()).AddComponent<engine::UiText>();
  auto& anchor = caption.GetObject().AddComponent<engine::UiWorldAnchor>();
  auto& point = world.CreateObject("Point");
  point.GetTransform().SetPosition({0, 0, 5});
  anchor.target = &point;
  anchor.offset = {0, 1, 0};
  world.Step(1.0 / 64);
  // One unit up at depth 5 through a 90 degree view: a fifth of the half height above the middle.
  EXPECT_NEAR(caption.CanvasPosition().x, 540, 1e-2f);
  EXPECT_NEAR(caption.CanvasPosition().y, 960 - 960 * 0.2f, 1e-2f);
  point.GetTransform().SetPosition({0, -1, 5});
  world.Step(1.0 / 64);
  EXPECT_NEAR(caption.CanvasPosition().y, 960, 1e-2f);
  // A hidden point leaves the caption where it was.
  point.SetActive(false);
  point.GetTransform().SetPosition({5, 5, 5});
  world.Step(1.0 / 64);
  EXPECT_NEAR(caption.CanvasPosition().y, 960, 1e-2f);
}

// The main camera is the first active one in the order the objects were made, however the scene
// changes between two looks: a camera made, shown, hidden, moved under a hidden parent, removed.
TEST_F(ScreenSpace, TheMainCameraFollowsTheScene) {
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  auto& first = world.CreateObject("First");
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  auto& firstCamera = first.AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), &firstCamera);
  auto& secondCamera = world.CreateObject("Second").AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), &firstCamera);
  first.SetActive(false);
  EXPECT_EQ(engine::Camera::Main(), &secondCamera);
  first.SetActive(true);
  EXPECT_EQ(engine::Camera::Main(), &firstCamera);
  auto& hidden = world.CreateObject("Hidden");
  hidden.SetActive(false);
  first.GetTransform().SetParent(&hidden.GetTransform());
  EXPECT_EQ(engine::Camera::Main(), &secondCamera);
  world.Destroy(secondCamera);
  world.SweepDestroyed();
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  first.GetTransform().SetParent(nullptr);
  EXPECT_EQ(engine::Camera::Main(), &firstCamera);
  world.Destroy(first);
  world.SweepDestroyed();
  EXPECT_EQ(engine::Camera::Main(), nullptr);
}

// The order is the objects' order, whenever their cameras were added; on one object the first
// camera added wins; a camera of another world is never this world's main camera.
TEST_F(ScreenSpace, TheMainCameraIsTheFirstInTheOrderTheObjectsWereMade) {
  engine::World other;
  other.CreateObject("Elsewhere").AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main()->GetObject().Name(), "Elsewhere") << "the world made last runs";
  world.Step(1.0 / 64);  // now this one runs: the other world's camera is not its main camera
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  auto& older = world.CreateObject("Older");
  auto& newer = world.CreateObject("Newer");
  auto& newerCamera = newer.AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), &newerCamera);
  auto& olderCamera = older.AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), &olderCamera);
  older.AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), &olderCamera);
  world.Destroy(olderCamera);
  world.SweepDestroyed();
  EXPECT_NE(engine::Camera::Main(), &newerCamera) << "the older object's second camera comes first";
  EXPECT_EQ(engine::Camera::Main()->GetObject().Name(), "Older");
}

// A world kept in a static (a long-running harness keeps one) is torn down after the other
// statics; its camera still leaves the list of cameras cleanly then.
TEST(MainCamera, AWorldHeldInAStaticEndsCleanlyAtExit) {
  EXPECT_EXIT(
      {
        static engine::World world;
        world.CreateObject("Camera").AddComponent<engine::Camera>();
        if (engine::Camera::Main() == nullptr) std::_Exit(2);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

// A caption whose element or canvas comes after its anchor still finds them.
TEST_F(ScreenSpace, AnAnchorFindsAnElementAndCanvasAddedLater) {
  auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.screenSize = {1080, 1920};
  auto& root = world.CreateObject("Canvas");
  auto& captionObject = world.CreateObject("Caption", &root.GetTransform());
  auto& anchor = captionObject.AddComponent<engine::UiWorldAnchor>();
  auto& point = world.CreateObject("Point");
  point.GetTransform().SetPosition({0, 0, 5});
  anchor.target = &point;
  EXPECT_FALSE(anchor.Follow()) << "nothing to place yet";
  auto& caption = captionObject.AddComponent<engine::UiText>();
  EXPECT_FALSE(anchor.Follow()) << "an element with no canvas";
  root.AddComponent<engine::UiCanvas>();
  EXPECT_TRUE(anchor.Follow());
  EXPECT_NEAR(caption.CanvasPosition().y, 960, 1e-2f);
}

}  // namespace
