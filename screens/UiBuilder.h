#pragma once

#include <string>

#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace Managers::Canvases {

// Small helpers that build a screen's UI tree in canvas units (1080 x 1920, y down).
class UiBuilder {
 public:
  // A full-screen canvas on `object`.
  static engine::UiCanvas& Canvas(engine::SceneObject& object, int sortingOrder);
  static engine::UiText& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize);
  static engine::UiButton& Button(engine::Transform& parent, const std::string& name, const std::string& label,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Color color);
  static engine::UiImage& Image(engine::Transform& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size, engine::Color color);
  static engine::UiImage& Panel(engine::Transform& parent, const std::string& name, engine::Color color);
};

}  // namespace Managers::Canvases
