#include "app/PointerCommand.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace app {
namespace {

constexpr engine::Vec2 kCanvasSize{1080, 1920};

// The camera's screen pixel under a canvas point: the canvas is fitted whole to the screen and
// centred, as the window draws it.
engine::Vec2 ScreenPixel(const engine::Camera& camera, engine::Vec2 canvasPoint) {
  const engine::Vec2 screen = camera.screenSize;
  const float scale = std::min(screen.x / kCanvasSize.x, screen.y / kCanvasSize.y);
  const engine::Vec2 offset = (screen - kCanvasSize * scale) * 0.5f;
  return offset + canvasPoint * scale;
}

// The ray from the camera through a screen pixel (from the top left).
engine::Ray CameraRay(const engine::Camera& camera, engine::Vec2 pixel) {
  const engine::Vec2 screen = camera.screenSize;
  const float focal = 1.0f / std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  const float x = pixel.x / screen.x * 2 - 1;
  const float y = 1 - pixel.y / screen.y * 2;
  const engine::Vec3 local = glm::normalize(engine::Vec3{x * aspect / focal, y / focal, 1});
  const engine::Transform& transform = camera.GetTransform();
  return {transform.Position(), glm::normalize(transform.Rotation() * local)};
}

// The pointers held down and what took each press, kept from one command to the next.
class ScriptPointers {
 public:
  engine::Status Run(engine::World& world, const std::string& phase, engine::Vec2 canvasPoint, int id) {
    const engine::Camera* camera = world.FindFirst<engine::Camera>();
    const engine::Vec2 pixel = camera ? ScreenPixel(*camera, canvasPoint) : canvasPoint;
    const float height = camera ? camera->screenSize.y : kCanvasSize.y;
    const auto event = [&](engine::Vec2 previous) {
      return engine::PointerEvent{{pixel.x, height - pixel.y}, {pixel.x - previous.x, previous.y - pixel.y}, id};
    };
    if (phase == "down") {
      _presses.erase(id);  // a press whose release never came
      engine::SceneObject* target = HitAt(world, camera, canvasPoint, pixel);
      _presses[id] = {target, pixel, pixel, false};
      if (target) engine::PointerRouter::Down(*target, event(pixel));
      return {};
    }
    const auto found = _presses.find(id);
    if (phase == "move") {
      if (found == _presses.end()) {
        if (engine::SceneObject* hover = HitAt(world, camera, canvasPoint, pixel))
          ForHandlers(*hover, [&](engine::PointerHandler& h) { h.OnPointerMove(event(pixel)); });
        return {};
      }
      Press& press = found->second;
      const engine::PointerEvent moved = event(press.last);
      press.last = pixel;
      if (glm::distance(pixel, press.start) >= static_cast<float>(engine::PointerSettings::DragThreshold()))
        press.dragging = true;
      engine::SceneObject* target = press.target.Get();
      if (!target) return {};
      ForHandlers(*target, [&](engine::PointerHandler& h) { h.OnPointerMove(moved); });
      if (press.dragging) ForHandlers(*target, [&](engine::PointerHandler& h) { h.OnDrag(moved); });
      return {};
    }
    // up
    if (found == _presses.end()) return {};  // no press of this pointer: nothing to release
    const Press press = found->second;
    _presses.erase(found);
    engine::SceneObject* target = press.target.Get();
    if (!target) return {};
    const engine::PointerEvent released = event(press.last);
    engine::PointerRouter::Up(*target, released);
    if (press.target.Get() && target->ActiveInHierarchy() && HitAt(world, camera, canvasPoint, pixel) == target)
      engine::PointerRouter::Click(*target, released);
    return {};
  }

 private:
  struct Press {
    engine::Ref<engine::SceneObject> target;
    engine::Vec2 start{0, 0};
    engine::Vec2 last{0, 0};
    bool dragging = false;
  };

  static engine::SceneObject* HitAt(const engine::World& world, const engine::Camera* camera, engine::Vec2 canvasPoint,
                                    engine::Vec2 pixel) {
    if (engine::UiElement* element = engine::Ui::HitTest(world, canvasPoint)) return &element->GetObject();
    if (!camera) return nullptr;
    const auto hit = engine::Physics::Raycast(world, CameraRay(*camera, pixel));
    return hit ? &hit->collider->GetObject() : nullptr;
  }

  // The handlers are collected first: one may change its object's components.
  template <typename Call>
  static void ForHandlers(engine::SceneObject& target, Call call) {
    std::vector<engine::PointerHandler*> handlers;
    for (const auto& component : target.Components())
      if (component->IsActiveAndEnabled())
        if (auto* handler = dynamic_cast<engine::PointerHandler*>(component.get())) handlers.push_back(handler);
    for (engine::PointerHandler* handler : handlers) call(*handler);
  }

  std::map<int, Press> _presses;
};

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

void AddPointerCommand(ScriptCommands& commands) {
  auto pointers = std::make_shared<ScriptPointers>();
  commands.Add({"pointer", "pointer down|move|up X Y [ID]", 3, 4,
                [pointers](ScriptContext& context, const std::vector<std::string>& args) -> engine::Status {
                  const std::string& phase = args[0];
                  if (phase != "down" && phase != "move" && phase != "up")
                    return engine::Error{"pointer needs down, move or up, not '" + phase + "'"};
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
                  return pointers->Run(context.host.GetGame().World(), phase, {*x, *y}, id);
                }});
}

}  // namespace app
