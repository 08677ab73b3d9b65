#include "desktop/UiPainter.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "desktop/WrappedText.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace desktop {
namespace {

ImU32 ToImColor(const engine::Color& color, float alphaScale = 1, float shade = 1) {
  const auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return IM_COL32(channel(color.r * shade), channel(color.g * shade), channel(color.b * shade),
                  channel(color.a * alphaScale));
}

struct PixelRect {
  ImVec2 min;
  ImVec2 max;
  [[nodiscard]] float Width() const { return max.x - min.x; }
  [[nodiscard]] float Height() const { return max.y - min.y; }
};

PixelRect ToPixels(const engine::UiRect& rect, const CanvasLayout& layout) {
  const engine::Vec2 min = layout.ToPixels({rect.x, rect.y});
  const engine::Vec2 max = layout.ToPixels({rect.x + rect.width, rect.y + rect.height});
  return {{min.x, min.y}, {max.x, max.y}};
}

// A picture and nothing else: no control drawn on it.
bool IsPlainImage(const engine::UiElement& element) {
  return dynamic_cast<const engine::UiImage*>(&element) && !dynamic_cast<const engine::UiButton*>(&element) &&
         !dynamic_cast<const engine::UiToggle*>(&element) && !dynamic_cast<const engine::UiSlider*>(&element) &&
         !dynamic_cast<const engine::UiDropdown*>(&element);
}

void DrawText(ImDrawList& list, ImFont* font, float size, const PixelRect& rect, const std::string& text, ImU32 color,
              engine::TextAlignment alignment) {
  DrawWrappedText(list, font, size, rect.min, {rect.Width(), rect.Height()}, text, color, alignment);
}

// A stage's stadium picture, drawn from its sprite's name ("stadium_day", "stadium_night",
// "stadium_sunset"): the sky, three tiers of stands with their seats, and the pitch, all tinted by
// the image's colour (black while the stage is locked).
void DrawStadium(ImDrawList& list, const PixelRect& rect, const std::string& sprite, const engine::Color& tint,
                 float rounding) {
  const auto shade = [&](float r, float g, float b) { return ToImColor({r * tint.r, g * tint.g, b * tint.b, tint.a}); };
  engine::Color sky{0.55f, 0.78f, 0.98f, 1};
  if (sprite.find("night") != std::string::npos) sky = {0.1f, 0.12f, 0.3f, 1};
  if (sprite.find("sunset") != std::string::npos) sky = {0.98f, 0.58f, 0.38f, 1};
  list.AddRectFilled(rect.min, rect.max, shade(sky.r, sky.g, sky.b), rounding);
  const float w = rect.Width();
  const float h = rect.Height();
  const auto at = [&](float x, float y) { return ImVec2{rect.min.x + x * w, rect.min.y + y * h}; };
  // Floodlights over the stands.
  for (float x : {0.12f, 0.88f}) {
    list.AddRectFilled(at(x - 0.006f, 0.12f), at(x + 0.006f, 0.42f), shade(0.35f, 0.35f, 0.4f));
    list.AddRectFilled(at(x - 0.04f, 0.08f), at(x + 0.04f, 0.14f), shade(1, 0.97f, 0.75f), 2);
  }
  // Three tiers, the back one highest and widest, each with a row of seats.
  for (int tier = 0; tier < 3; ++tier) {
    const float top = 0.3f + 0.12f * static_cast<float>(tier);
    const float inset = 0.04f + 0.05f * static_cast<float>(tier);
    const float grey = 0.55f + 0.1f * static_cast<float>(tier);
    list.AddQuadFilled(at(inset + 0.04f, top), at(1 - inset - 0.04f, top), at(1 - inset, top + 0.12f),
                       at(inset, top + 0.12f), shade(grey, grey, grey + 0.05f));
    const int seats = 12 - 2 * tier;
    for (int k = 0; k < seats; ++k) {
      const float x =
          inset + 0.07f + (1 - 2 * inset - 0.14f) * (static_cast<float>(k) + 0.5f) / static_cast<float>(seats);
      list.AddRectFilled(at(x - 0.018f, top + 0.035f), at(x + 0.018f, top + 0.085f), shade(0.86f, 0.2f, 0.3f), 2);
    }
  }
  // The pitch with its centre line and circle.
  list.AddRectFilled(at(0, 0.66f), rect.max, shade(0.3f, 0.68f, 0.32f), rounding, ImDrawFlags_RoundCornersBottom);
  list.AddLine(at(0.5f, 0.68f), at(0.5f, 0.98f), shade(0.9f, 0.95f, 0.9f), std::max(w * 0.006f, 1.0f));
  list.AddCircle(at(0.5f, 0.83f), h * 0.1f, shade(0.9f, 0.95f, 0.9f), 0, std::max(w * 0.006f, 1.0f));
}

// The small symbols the screens use, drawn in the image's colour: a heart for a kiss, a padlock,
// a tick, the settings switches. False for any other sprite.
bool DrawSymbol(ImDrawList& list, const PixelRect& rect, const std::string& sprite, const engine::Color& color) {
  const float size = std::min(rect.Width(), rect.Height());
  const ImVec2 centre{(rect.min.x + rect.max.x) * 0.5f, (rect.min.y + rect.max.y) * 0.5f};
  const ImU32 fill = ToImColor(color);
  if (sprite == "kiss" || sprite == "lips" || sprite == "icon_kiss" || sprite.rfind("icon_heart", 0) == 0) {
    const float r = size * 0.26f;
    list.AddCircleFilled({centre.x - r * 0.95f, centre.y - r * 0.35f}, r, fill);
    list.AddCircleFilled({centre.x + r * 0.95f, centre.y - r * 0.35f}, r, fill);
    list.AddTriangleFilled({centre.x - r * 1.9f, centre.y - r * 0.1f}, {centre.x + r * 1.9f, centre.y - r * 0.1f},
                           {centre.x, centre.y + r * 1.75f}, fill);
    return true;
  }
  if (sprite == "lock") {
    const float half = size * 0.3f;
    list.AddRectFilled({centre.x - half, centre.y - half * 0.1f}, {centre.x + half, centre.y + half * 1.2f}, fill,
                       size * 0.05f);
    list.PathArcTo({centre.x, centre.y - half * 0.1f}, half * 0.62f, 3.14159f, 2 * 3.14159f, 16);
    list.PathStroke(fill, 0, size * 0.09f);
    return true;
  }
  if (sprite == "tick") {
    const ImVec2 points[] = {{centre.x - size * 0.28f, centre.y},
                             {centre.x - size * 0.06f, centre.y + size * 0.22f},
                             {centre.x + size * 0.3f, centre.y - size * 0.25f}};
    list.AddPolyline(points, 3, fill, 0, size * 0.12f);
    return true;
  }
  // The settings switches: a note for the music, a speaker for the sound (struck through when
  // off), a shaking phone for the vibration.
  const float line = std::max(size * 0.07f, 1.5f);
  if (sprite == "music_on" || sprite == "music_off") {
    const float r = size * 0.13f;
    const ImVec2 head{centre.x - size * 0.1f, centre.y + size * 0.2f};
    list.AddCircleFilled(head, r, fill);
    list.AddLine({head.x + r * 0.9f, head.y}, {head.x + r * 0.9f, centre.y - size * 0.3f}, fill, line);
    list.AddLine({head.x + r * 0.9f, centre.y - size * 0.3f}, {centre.x + size * 0.22f, centre.y - size * 0.15f}, fill,
                 line);
  } else if (sprite == "sound_on" || sprite == "sound_off") {
    const float h = size * 0.16f;
    list.AddRectFilled({centre.x - size * 0.3f, centre.y - h * 0.6f}, {centre.x - size * 0.16f, centre.y + h * 0.6f},
                       fill);
    list.AddTriangleFilled({centre.x - size * 0.2f, centre.y}, {centre.x + size * 0.02f, centre.y - h * 1.9f},
                           {centre.x + size * 0.02f, centre.y + h * 1.9f}, fill);
    if (sprite == "sound_on")
      for (float k : {0.16f, 0.28f}) {
        list.PathArcTo({centre.x - size * 0.02f, centre.y}, size * k, -0.8f, 0.8f, 10);
        list.PathStroke(fill, 0, line * 0.8f);
      }
  } else if (sprite == "vibration") {
    const float w = size * 0.2f;
    const float h = size * 0.34f;
    list.AddRect({centre.x - w, centre.y - h}, {centre.x + w, centre.y + h}, fill, w * 0.3f, 0, line);
    for (float side : {-1.0f, 1.0f}) {
      const float x = centre.x + side * (w + size * 0.1f);
      const ImVec2 wave[] = {{x, centre.y - h * 0.6f},
                             {x + side * size * 0.05f, centre.y - h * 0.2f},
                             {x, centre.y + h * 0.2f},
                             {x + side * size * 0.05f, centre.y + h * 0.6f}};
      list.AddPolyline(wave, 4, fill, 0, line * 0.8f);
    }
  } else {
    return false;
  }
  if (sprite == "music_off" || sprite == "sound_off")
    list.AddLine({centre.x - size * 0.34f, centre.y - size * 0.34f}, {centre.x + size * 0.34f, centre.y + size * 0.34f},
                 IM_COL32(235, 70, 90, 255), line * 1.2f);
  return true;
}

// Sprites that DrawSymbol draws as pictures rather than by name.
bool IsSymbol(const std::string& sprite) {
  return sprite.rfind("stadium_", 0) == 0 || sprite == "kiss" || sprite == "lips" || sprite == "lock" ||
         sprite == "tick" || sprite == "music_on" || sprite == "music_off" || sprite == "sound_on" ||
         sprite == "sound_off" || sprite == "vibration" || sprite == "icon_kiss" || sprite.rfind("icon_heart", 0) == 0;
}

bool HasTextChild(const engine::SceneObject& object) {
  for (const engine::Transform* child : object.GetTransform().Children())
    if (child->Object().GetComponentInChildren<engine::UiText>()) return true;
  return false;
}

}  // namespace

void UiPainter::PaintWorldTexts(const engine::World& world, const CameraView& view) const {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (const engine::TextMesh* mesh : world.FindAll<engine::TextMesh>()) {
    if (!mesh->IsActiveAndEnabled() || mesh->text.empty()) continue;
    const engine::Transform& transform = mesh->GetTransform();
    const auto point = view.WorldToScreen(transform.Position());
    if (!point || point->depth <= 0) continue;
    const float pixels = mesh->size * transform.LossyScale().y * view.PixelsPerMetre(point->depth);
    if (pixels < 3) continue;
    const float size = std::min(pixels, 400.0f);
    ImFont* font = _layer.FontFor(size);
    const float width = 4096;
    const PixelRect rect{{point->pixel.x - width * 0.5f, point->pixel.y - size},
                         {point->pixel.x + width * 0.5f, point->pixel.y + size}};
    DrawText(list, font, size, rect, mesh->text, ToImColor(mesh->color), engine::TextAlignment::Center);
  }
}

engine::UiRect UiPainter::DrawnRect(const engine::UiElement& element, const CanvasLayout& layout, Viewport viewport) {
  if (IsPlainImage(element) && element.CoversCanvas())
    return {0, 0, static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
  const engine::UiRect rect = element.Rect();
  const engine::Vec2 min = layout.ToPixels({rect.x, rect.y});
  return {min.x, min.y, rect.width * layout.scale, rect.height * layout.scale};
}

void UiPainter::PaintCanvases(const engine::World& world, Viewport viewport,
                              const engine::PointerRouter& router) const {
  for (const engine::UiCanvas* canvas : engine::Ui::Canvases(world))
    PaintTree(canvas->GetObject(), CanvasLayout::Fit(canvas->referenceSize, viewport), viewport, router);

  // An open dropdown list lies over everything else.
  const engine::UiDropdown* dropdown = router.OpenDropdown();
  if (!dropdown || !dropdown->IsActiveAndEnabled()) return;
  const CanvasLayout layout = CanvasLayout::ForWorld(world, viewport);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i) {
    const PixelRect rect = ToPixels(engine::PointerRouter::DropdownOptionRect(*dropdown, i), layout);
    const bool chosen = i == dropdown->Value();
    list.AddRectFilled(rect.min, rect.max, chosen ? IM_COL32(215, 230, 255, 250) : IM_COL32(250, 250, 250, 250));
    list.AddRect(rect.min, rect.max, IM_COL32(120, 120, 140, 255));
    const float size = rect.Height() * 0.5f;
    const PixelRect text{{rect.min.x + size * 0.5f, rect.min.y}, {rect.max.x - size * 0.5f, rect.max.y}};
    DrawText(list, _layer.FontFor(size), size, text, dropdown->options[static_cast<std::size_t>(i)],
             IM_COL32(30, 30, 40, 255), engine::TextAlignment::Left);
  }
}

void UiPainter::PaintTree(const engine::SceneObject& object, const CanvasLayout& layout, Viewport viewport,
                          const engine::PointerRouter& router) const {
  if (!object.ActiveInHierarchy()) return;
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  const auto* element = object.GetComponent<engine::UiElement>();
  if (element && element->IsActiveAndEnabled()) {
    const engine::UiRect where = DrawnRect(*element, layout, viewport);
    const PixelRect rect{{where.x, where.y}, {where.x + where.width, where.y + where.height}};
    const float rounding = std::min(rect.Height(), rect.Width()) * 0.18f;
    const bool pressed = router.PressedElement() == element;
    if (const auto* button = dynamic_cast<const engine::UiButton*>(element)) {
      const float alpha = button->interactable ? 1.0f : 0.45f;
      list.AddRectFilled(rect.min, rect.max, ToImColor(button->color, alpha, pressed ? 0.78f : 1.0f), rounding);
    } else if (const auto* toggle = dynamic_cast<const engine::UiToggle*>(element)) {
      list.AddRectFilled(rect.min, rect.max,
                         ToImColor(toggle->color, toggle->interactable ? 1.0f : 0.45f, pressed ? 0.85f : 1.0f),
                         rounding);
      const float box = rect.Height() * 0.6f;
      const ImVec2 boxMin{rect.min.x + rect.Height() * 0.2f, rect.min.y + rect.Height() * 0.2f};
      const ImVec2 boxMax{boxMin.x + box, boxMin.y + box};
      list.AddRectFilled(boxMin, boxMax, IM_COL32(255, 255, 255, 235), box * 0.15f);
      if (toggle->IsOn()) {
        const ImVec2 points[] = {{boxMin.x + box * 0.2f, boxMin.y + box * 0.52f},
                                 {boxMin.x + box * 0.42f, boxMin.y + box * 0.75f},
                                 {boxMin.x + box * 0.8f, boxMin.y + box * 0.25f}};
        list.AddPolyline(points, 3, IM_COL32(40, 150, 70, 255), 0, std::max(box * 0.14f, 1.5f));
      }
    } else if (const auto* slider = dynamic_cast<const engine::UiSlider*>(element)) {
      const float span = slider->maxValue - slider->minValue;
      const float t = span != 0 ? std::clamp((slider->Value() - slider->minValue) / span, 0.0f, 1.0f) : 0.0f;
      const float track = rect.Height() * 0.3f;
      const float middle = (rect.min.y + rect.max.y) * 0.5f;
      const float handleX = rect.min.x + rect.Width() * t;
      list.AddRectFilled({rect.min.x, middle - track * 0.5f}, {rect.max.x, middle + track * 0.5f},
                         ToImColor(slider->color, 0.5f, 0.6f), track * 0.5f);
      list.AddRectFilled({rect.min.x, middle - track * 0.5f}, {handleX, middle + track * 0.5f},
                         ToImColor(slider->color), track * 0.5f);
      list.AddCircleFilled({handleX, middle}, rect.Height() * 0.42f,
                           pressed ? IM_COL32(225, 225, 235, 255) : IM_COL32(255, 255, 255, 255));
    } else if (const auto* dropdown = dynamic_cast<const engine::UiDropdown*>(element)) {
      list.AddRectFilled(rect.min, rect.max, ToImColor(dropdown->color, dropdown->interactable ? 1.0f : 0.45f),
                         rounding);
      const float size = rect.Height() * 0.5f;
      const int value = dropdown->Value();
      if (value >= 0 && value < static_cast<int>(dropdown->options.size())) {
        const PixelRect text{{rect.min.x + size * 0.5f, rect.min.y}, {rect.max.x - size * 1.6f, rect.max.y}};
        DrawText(list, _layer.FontFor(size), size, text, dropdown->options[static_cast<std::size_t>(value)],
                 IM_COL32(30, 30, 40, 255), engine::TextAlignment::Left);
      }
      const float arrowX = rect.max.x - size;
      const float middle = (rect.min.y + rect.max.y) * 0.5f;
      list.AddTriangleFilled({arrowX - size * 0.35f, middle - size * 0.18f},
                             {arrowX + size * 0.35f, middle - size * 0.18f}, {arrowX, middle + size * 0.25f},
                             IM_COL32(60, 60, 80, 255));
    } else if (const auto* image = dynamic_cast<const engine::UiImage*>(element)) {
      // A timer image drains as its material's "_origin" runs from 0 to 1.
      const auto origin = image->material.floats.find("_origin");
      const float fill = origin != image->material.floats.end() ? std::clamp(1 - origin->second, 0.0f, 1.0f)
                                                                : std::clamp(image->fillAmount, 0.0f, 1.0f);
      // A panel across the whole screen (a shade behind a dialog) has square corners: rounded,
      // the window's corners would show through.
      const engine::UiRect area = element->Rect();
      const engine::UiCanvas* canvas = engine::Ui::CanvasOf(*element);
      const engine::Vec2 canvasSize = canvas ? canvas->referenceSize : engine::Vec2{area.width, area.height};
      const bool screenWide = area.width >= canvasSize.x - 0.5f || area.height >= canvasSize.y - 0.5f;
      if (image->sprite.rfind("stadium_", 0) == 0) {
        DrawStadium(list, rect, image->sprite, image->color, rounding * 0.5f);
      } else if (DrawSymbol(list, rect, image->sprite, image->color)) {
      } else if (fill > 0 && image->color.a > 0)
        list.AddRectFilled(rect.min, {rect.min.x + rect.Width() * fill, rect.max.y}, ToImColor(image->color),
                           fill < 1 || screenWide ? 0 : rounding * 0.5f);
      // No sprite art ships: an image whose sprite says what it is shows the name.
      const bool drawn = IsSymbol(image->sprite);
      if (!image->sprite.empty() && !drawn && !HasTextChild(object)) {
        const float size = std::clamp(rect.Height() * 0.25f, 8.0f, 28.0f);
        DrawText(list, _layer.FontFor(size), size, rect, image->sprite, IM_COL32(20, 20, 30, 150),
                 engine::TextAlignment::Center);
      }
    } else if (const auto* text = dynamic_cast<const engine::UiText*>(element)) {
      const float size = text->fontSize * layout.scale;
      DrawText(list, _layer.FontFor(size), size, rect, text->text, ToImColor(text->color), text->alignment);
    }
  }
  for (const engine::Transform* child : object.GetTransform().Children())
    PaintTree(child->Object(), layout, viewport, router);
}

}  // namespace desktop
