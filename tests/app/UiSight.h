#pragma once

// What a player sees at a point of the screen: the element drawn last there, in the painter's
// order (canvases by sorting order, each tree depth first).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace testing_support {

namespace detail {

inline void DrawnIn(const engine::SceneObject& object, engine::Vec2 point, const engine::UiElement*& top) {
  if (!object.ActiveInHierarchy()) return;
  const auto* element = object.GetComponent<engine::UiElement>();
  if (element && element->IsActiveAndEnabled() && !dynamic_cast<const engine::UiCanvas*>(element) &&
      element->Rect().Contains(point))
    top = element;
  for (const engine::Transform* child : object.GetTransform().Children()) DrawnIn(child->Object(), point, top);
}

}  // namespace detail

inline const engine::UiElement* DrawnOnTop(const engine::World& world, engine::Vec2 point) {
  const engine::UiElement* top = nullptr;
  for (const engine::UiCanvas* canvas : engine::Ui::Canvases(world)) detail::DrawnIn(canvas->GetObject(), point, top);
  return top;
}

// Whether the painter draws the element at all, seen through a translucent shade or not.
inline bool IsDrawn(const engine::World& world, const engine::UiElement& element) {
  if (!element.GetObject().ActiveInHierarchy() || !element.IsActiveAndEnabled()) return false;
  const engine::UiCanvas* canvas = engine::Ui::CanvasOf(element);
  const std::vector<engine::UiCanvas*> drawn = engine::Ui::Canvases(world);
  return canvas && std::find(drawn.begin(), drawn.end(), canvas) != drawn.end();
}

// The path of what is drawn on top at the centre of `element`, or "nothing".
inline std::string DrawnOverCentreOf(const engine::World& world, const engine::UiElement& element) {
  const engine::UiRect rect = element.Rect();
  const engine::UiElement* top = DrawnOnTop(world, {rect.x + rect.width / 2, rect.y + rect.height / 2});
  return top ? top->GetObject().Path() : "nothing";
}

}  // namespace testing_support
