#pragma once

// The pieces every screen of the game is built from: the palette, a screen object, captions in
// the selected language, buttons, and the full-screen dialog.
#include <string>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "screens/CanvasType.h"
#include "screens/UiBuilder.h"

namespace app::screen_parts {

inline constexpr engine::Color kPink{0.93f, 0.33f, 0.52f, 1};
inline constexpr engine::Color kGreen{0.25f, 0.72f, 0.38f, 1};
inline constexpr engine::Color kGrey{0.35f, 0.35f, 0.42f, 1};
inline constexpr engine::Color kShade{0.05f, 0.05f, 0.12f, 0.72f};
inline constexpr engine::Color kBox{0.16f, 0.12f, 0.3f, 0.97f};
inline constexpr engine::Color kBlue{0.25f, 0.5f, 0.9f, 1};

// A screen: its own canvas at `order`, hidden until the switcher opens it.
template <typename Screen>
Screen& ScreenObject(engine::World& world, engine::Transform& parent, const char* name,
                     Managers::Canvases::CanvasType type, int order) {
  auto& object = world.CreateObject(name, &parent);
  Managers::Canvases::UiBuilder::Canvas(object, order);
  auto& screen = object.AddComponent<Screen>();
  screen.canvasType = type;
  object.SetActive(false);
  return screen;
}

inline void Press(engine::UiButton& button, engine::Callback<> action) { button.onClick.Add(std::move(action)); }

// A caption whose text comes from the selected language.
inline engine::UiText& Caption(engine::Transform& parent, const std::string& name, const std::string& key,
                               engine::Vec2 anchor, engine::Vec2 size, float fontSize) {
  auto& text = Managers::Canvases::UiBuilder::Text(parent, name, "", anchor, {0, 0}, size, fontSize);
  text.localizationKey = key;
  return text;
}

inline engine::UiButton& CaptionButton(engine::Transform& parent, const std::string& name, const std::string& key,
                                       engine::Vec2 anchor, engine::Vec2 size, engine::Color color) {
  auto& button = Managers::Canvases::UiBuilder::Button(parent, name, "", anchor, {0, 0}, size, color);
  button.GetObject().GetComponentInChildren<engine::UiText>(true)->localizationKey = key;
  return button;
}

// A panel over the whole screen: a shade that takes every press, and a box in the middle.
inline engine::UiImage& Dialog(engine::Transform& parent, const std::string& name, engine::Vec2 boxSize) {
  auto& shade = Managers::Canvases::UiBuilder::Panel(parent, name, kShade);
  shade.raycastTarget = true;
  auto& box = Managers::Canvases::UiBuilder::Image(shade.GetTransform(), "Box", {0.5f, 0.5f}, {0, 0}, boxSize, kBox);
  shade.GetObject().SetActive(false);
  return box;
}

}  // namespace app::screen_parts
