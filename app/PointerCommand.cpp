/*
 * Turns a point of the 1080 by 1920 canvas into the sample the pointer router takes, and routes it
 * for a script's `pointer` command or as a whole press. Both go through CanvasPointerSample, which
 * leads from canvas point to screen pixel to a ray into the scene, with the camera looked up in
 * the world at each call. No state is kept here between calls, so a drag is a run of samples that
 * share an id.
 */
#include "app/PointerCommand.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"

namespace app {
namespace {

constexpr engine::Vec2 kCanvasSize{1080, 1920};

// The camera's screen pixel under a canvas point: the canvas is fitted whole to the screen and
// centred, as the window draws it.
engine::Vec2 ScreenPixel(const engine::Camera& camera, engine::Vec2 canvasPoint) {
  const engine::Vec2 screen = camera.screenSize;
  // The smaller ratio fits the whole canvas, and half of what is left over centres it. On a 1920
  // by 1080 screen the scale is min(1.78, 0.5625) = 0.5625 and the offset (656.25, 0), so the
  // canvas centre (540, 960) lands on pixel (960, 540).
  const float scale = std::min(screen.x / kCanvasSize.x, screen.y / kCanvasSize.y);
  const engine::Vec2 offset = (screen - kCanvasSize * scale) * 0.5f;
  return offset + canvasPoint * scale;
}

// The ray from the camera through a screen pixel (from the top left).
engine::Ray CameraRay(const engine::Camera& camera, engine::Vec2 pixel) {
  const engine::Vec2 screen = camera.screenSize;
  // The clamp keeps the half angle between 0.5 and 89.5 degrees, so the tangent is neither zero
  // nor without bound.
  const float focal = 1.0f / std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  const float x = pixel.x / screen.x * 2 - 1;
  // Pixels count down from the top while the camera's y points up, hence the flip: the top edge
  // gives 1, the bottom edge -1.
  const float y = 1 - pixel.y / screen.y * 2;
  const engine::Vec3 local = glm::normalize(engine::Vec3{x * aspect / focal, y / focal, 1});
  const engine::Transform& transform = camera.GetTransform();
  return {transform.Position(), glm::normalize(transform.Rotation() * local)};
}

// A point off the canvas is fine (a wide window shows more than the canvas), but not one no float
// holds.
engine::Result<float> ParseCoordinate(const std::string& text) {
  constexpr double kFarthest = 1e6;
  const auto value = ParseNumber(text);
  if (!value || std::abs(*value) > kFarthest)
    return engine::Error{"pointer needs a canvas coordinate from -1000000 to 1000000, not " + Quoted(text)};
  return static_cast<float>(*value);
}

}  // namespace

engine::PointerSample CanvasPointerSample(const engine::World& world, engine::PointerPhase phase,
                                          engine::Vec2 canvasPoint, int pointerId) {
  engine::PointerSample sample{phase, pointerId, canvasPoint, canvasPoint, std::nullopt};
  const engine::Camera* camera = world.FindFirst<engine::Camera>();
  // Without a camera there is no ray, and the canvas stands in for the screen. screenPosition
  // counts from the bottom, so a point 100 below the top gets y = 1820.
  if (!camera) {
    sample.screenPosition = {canvasPoint.x, kCanvasSize.y - canvasPoint.y};
    return sample;
  }
  const engine::Vec2 pixel = ScreenPixel(*camera, canvasPoint);
  sample.screenPosition = {pixel.x, camera->screenSize.y - pixel.y};
  sample.ray = CameraRay(*camera, pixel);
  return sample;
}

// The Up sample is worked out after the Down has been routed, so it uses the camera as that press
// left it.
void PressAtCanvasPoint(Game& game, engine::Vec2 canvasPoint) {
  engine::World& world = game.World();
  game.Pointers().Route(world, CanvasPointerSample(world, engine::PointerPhase::Down, canvasPoint));
  game.Pointers().Route(world, CanvasPointerSample(world, engine::PointerPhase::Up, canvasPoint));
}

void AddPointerCommand(ScriptCommands& commands) {
  commands.Add({"pointer", "pointer down|move|up X Y [ID]", 3, 4,
                [](ScriptContext& context, const std::vector<std::string>& args) -> engine::Status {
                  const std::string& word = args[0];
                  if (word != "down" && word != "move" && word != "up")
                    return engine::Error{"pointer needs down, move or up, not '" + word + "'"};
                  const engine::PointerPhase phase = word == "down"   ? engine::PointerPhase::Down
                                                     : word == "move" ? engine::PointerPhase::Move
                                                                      : engine::PointerPhase::Up;
                  // The arguments are all parsed before anything is routed, so a bad one returns
                  // its error and the router gets no sample.
                  auto x = ParseCoordinate(args[1]);
                  if (!x) return x.GetError();
                  auto y = ParseCoordinate(args[2]);
                  if (!y) return y.GetError();
                  int id = 0;
                  if (args.size() == 4) {
                    auto parsed = ParseCount(args[3], "a pointer id");
                    if (!parsed) return parsed.GetError();
                    id = *parsed;
                  }
                  Game& game = context.host.GetGame();
                  game.Pointers().Route(game.World(), CanvasPointerSample(game.World(), phase, {*x, *y}, id));
                  return {};
                }});
}

}  // namespace app
