/*
 * Builds widgets in code: apart from the canvas, which is added to an object the caller already
 * has, each helper creates a named child under the given parent, adds one UI component and sets
 * its layout and look. The returned reference belongs to the scene, so callers use it for further
 * setup and do not delete it.
 */
#include "screens/UiBuilder.h"

namespace Managers::Canvases {

engine::UiCanvas& UiBuilder::Canvas(engine::SceneObject& object, int sortingOrder) {
  auto& canvas = object.AddComponent<engine::UiCanvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

engine::UiText& UiBuilder::Text(engine::Transform& parent, const std::string& name, const std::string& text,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize) {
  auto& label = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiText>();
  // Both anchors share one point, so the position is an offset from that point and the element
  // keeps its own size when the parent's changes.
  label.anchorMin = label.anchorMax = anchor;
  label.anchoredPosition = position;
  label.sizeDelta = size;
  label.text = text;
  label.fontSize = fontSize;
  return label;
}

engine::UiButton& UiBuilder::Button(engine::Transform& parent, const std::string& name, const std::string& label,
                                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                    engine::Color color) {
  auto& button = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiButton>();
  button.anchorMin = button.anchorMax = anchor;
  button.anchoredPosition = position;
  button.sizeDelta = size;
  button.color = color;
  // The text is a child named "Label", stretched over the button so that it follows its size. The
  // caller gets the button back, not the text, and the font size is 56 for every button.
  auto& text = Text(button.GetTransform(), "Label", label, {0.5f, 0.5f}, {0, 0}, size, 56);
  text.Stretch();
  return button;
}

engine::UiImage& UiBuilder::Image(engine::Transform& parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, engine::Color color) {
  auto& image = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiImage>();
  image.anchorMin = image.anchorMax = anchor;
  image.anchoredPosition = position;
  image.sizeDelta = size;
  image.color = color;
  return image;
}

// Takes no anchor or size because it stretches over its whole parent.
engine::UiImage& UiBuilder::Panel(engine::Transform& parent, const std::string& name, engine::Color color) {
  auto& panel = parent.Object().GetWorld().CreateObject(name, &parent).AddComponent<engine::UiImage>();
  panel.Stretch();
  panel.color = color;
  return panel;
}

}  // namespace Managers::Canvases
