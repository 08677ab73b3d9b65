/*
 * Paints a world's sprites, texts and UI into ImGui's background draw list, where whatever is
 * painted later lies on top. Sprites and texts are projected through the camera view and sized by
 * their depth. Canvases are walked as trees, a parent before its children, with an open dropdown's
 * list after them all. Rectangles pass from canvas units to window pixels through a CanvasLayout.
 * DrawnRect, WorldTextSize and DropdownTextPlace hold the placing rules that the painting relies
 * on.
 */
#include "desktop/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "desktop/ImColor.h"
#include "desktop/SpriteArt.h"
#include "desktop/WrappedText.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace desktop {
namespace {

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
  using engine::ComponentCast;
  // PaintTree lets only such an image fill the whole window; a control of the same size keeps its
  // place in the layout.
  return ComponentCast::As<engine::UiImage>(&element) && !ComponentCast::As<engine::UiButton>(&element) &&
         !ComponentCast::As<engine::UiToggle>(&element) && !ComponentCast::As<engine::UiSlider>(&element) &&
         !ComponentCast::As<engine::UiDropdown>(&element);
}

void DrawText(ImDrawList& list, ImFont* font, float size, const PixelRect& rect, const std::string& text, ImU32 color,
              engine::TextAlignment alignment) {
  DrawWrappedText(list, font, size, rect.min, {rect.Width(), rect.Height()}, text, color, alignment);
}

PixelRect ToPixelRect(const engine::UiRect& rect) {
  return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}
engine::UiRect ToUiRect(const PixelRect& rect) { return {rect.min.x, rect.min.y, rect.Width(), rect.Height()}; }

// An image's picture turns with its object about the image's pivot (the seal's hammer swings).
SpriteFrame SpriteFrameOf(const engine::UiImage& image, const PixelRect& rect, float rounding) {
  SpriteFrame frame{rect.min, rect.max, 0, {}, rounding};
  const engine::Quat turn = image.GetTransform().LocalRotation();
  // The limit ignores turns below about 0.16 degrees. The frame's angle then stays 0, and
  // DrawSprite leaves the vertices where they are.
  if (std::abs(turn.w) < 1.0f - 1e-6f) {  // q and -q are the same turn
    frame.turnDegrees = image.GetTransform().LocalEulerAngles().z;
    // The pivot is a fraction of the drawn rectangle counted from its top left corner, so (0.5, 1)
    // is the middle of the bottom edge.
    frame.pivot = {rect.min.x + rect.Width() * image.pivot.x, rect.min.y + rect.Height() * image.pivot.y};
  }
  return frame;
}

}  // namespace

void UiPainter::PaintWorldSprites(const engine::World& world, const CameraView& view) const {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (const engine::SpriteRenderer* sprite : engine::SpriteRenderer::All()) {
    // All() is not limited to one world, so sprites of other worlds are dropped here.
    if (&sprite->GetWorld() != &world || !sprite->IsActiveAndEnabled() || sprite->sprite.empty()) continue;
    const engine::Transform& transform = sprite->GetTransform();
    const auto point = view.WorldToScreen(transform.Position());
    // A point at or behind the camera has no usable place on screen.
    if (!point || point->depth <= 0) continue;
    // Half the width in pixels: a size of 0.5 at scale 1 and 200 pixels per metre gives 50. Only
    // the x scale counts, so the frame stays square.
    const float half = sprite->size * transform.LossyScale().x * view.PixelsPerMetre(point->depth) * 0.5f;
    if (half < 1) continue;
    const ImVec2 centre{point->pixel.x, point->pixel.y};
    // The result is dropped on purpose: a world sprite without a picture shows nothing, whereas a
    // UI image falls back to its colour.
    static_cast<void>(DrawSprite(list, {{centre.x - half, centre.y - half}, {centre.x + half, centre.y + half}},
                                 sprite->sprite, sprite->color));
  }
}

void UiPainter::PaintWorldTexts(const engine::World& world, const CameraView& view) const {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (const engine::TextMesh* mesh : _texts.All(world)) {
    if (!mesh->IsActiveAndEnabled() || mesh->text.empty()) continue;
    const engine::Transform& transform = mesh->GetTransform();
    const auto point = view.WorldToScreen(transform.Position());
    if (!point || point->depth <= 0) continue;
    const auto shown = WorldTextSize(*mesh, view, *point);
    if (!shown) continue;
    const float size = *shown;
    ImFont* font = _layer.FontFor(size);
    // The box reaches 2048 pixels to either side of the projected point, so centred text has its
    // middle there and a long line has room without wrapping.
    const float width = 4096;
    const PixelRect rect{{point->pixel.x - width * 0.5f, point->pixel.y - size},
                         {point->pixel.x + width * 0.5f, point->pixel.y + size}};
    DrawText(list, font, size, rect, mesh->text, ToImColor(mesh->color), engine::TextAlignment::Center);
  }
}

std::optional<float> UiPainter::WorldTextSize(const engine::TextMesh& mesh, const CameraView& view) {
  // For callers that have no projected point yet. PaintWorldTexts already holds one and calls the
  // other overload, so both get the same size from the same rule.
  const auto point = view.WorldToScreen(mesh.GetTransform().Position());
  if (!point || point->depth <= 0) return std::nullopt;
  return WorldTextSize(mesh, view, *point);
}

std::optional<float> UiPainter::WorldTextSize(const engine::TextMesh& mesh, const CameraView& view,
                                              const ScreenPoint& point) {
  const float pixels = mesh.size * mesh.GetTransform().LossyScale().y * view.PixelsPerMetre(point.depth);
  // This test has to come before the clamp, which would otherwise raise a text that has shrunk to
  // nothing back up to the least size.
  if (pixels < 3) return std::nullopt;  // scaled away
  const Viewport window = view.GetViewport();
  // The least font size is given in canvas units, so it is scaled as a canvas of 1080 by 1920
  // would be in this window.
  const float least = engine::UiText::kLeastFontSize * CanvasLayout::Fit({1080, 1920}, window).scale;
  // On a very large window `least` can exceed 400. Raising the upper bound with it keeps the
  // bounds in order, as std::clamp requires.
  return std::clamp(pixels, least, std::max(least, 400.0f));
}

UiPainter::TextPlace UiPainter::DropdownTextPlace(const engine::UiRect& rect, bool list) {
  const float size = rect.height * 0.5f;
  const float right = list ? size * 0.5f : size * 1.6f;  // the face keeps room for its arrow
  // In a rectangle of 300 by 60 the text is 30 high and starts 15 from the left. It may be 237
  // wide on the face and 270 in the list. A very narrow rectangle gives a width of 0, not a
  // negative one.
  return {size, {rect.x + size * 0.5f, rect.y, std::max(rect.width - size * 0.5f - right, 0.0f), rect.height}};
}

engine::UiRect UiPainter::DrawnRect(const engine::UiElement& element, const CanvasLayout& layout, Viewport viewport) {
  return DrawnRect(element.Rect(), IsPlainImage(element) && element.CoversCanvas(), layout, viewport);
}

engine::UiRect UiPainter::DrawnRect(const engine::UiRect& rect, bool coversWindow, const CanvasLayout& layout,
                                    Viewport viewport) {
  // Such an image ignores the layout, so it also covers the parts of the window that lie outside
  // the canvas when their proportions differ.
  if (coversWindow) return {0, 0, static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
  const engine::Vec2 min = layout.ToPixels({rect.x, rect.y});
  return {min.x, min.y, rect.width * layout.scale, rect.height * layout.scale};
}

void UiPainter::PaintCanvases(const engine::World& world, Viewport viewport,
                              const engine::PointerRouter& router) const {
  for (const engine::UiCanvas* canvas : engine::Ui::Canvases(world))
    PaintTree(canvas->GetObject(), *canvas, CanvasLayout::Fit(canvas->referenceSize, viewport), viewport, router);

  // An open dropdown list lies over everything else.
  const engine::UiDropdown* dropdown = router.OpenDropdown();
  // Without an open list the painting ends here, so anything added for every frame belongs above
  // this line.
  if (!dropdown || !dropdown->IsActiveAndEnabled()) return;
  const CanvasLayout layout = CanvasLayout::ForWorld(world, viewport);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i) {
    const PixelRect rect = ToPixels(engine::PointerRouter::DropdownOptionRect(*dropdown, i), layout);
    const bool chosen = i == dropdown->Value();
    list.AddRectFilled(rect.min, rect.max, chosen ? IM_COL32(215, 230, 255, 250) : IM_COL32(250, 250, 250, 250));
    list.AddRect(rect.min, rect.max, IM_COL32(120, 120, 140, 255));
    // `true` because a list entry has no arrow: its text may run on to the same margin as on the
    // left.
    const TextPlace text = DropdownTextPlace(ToUiRect(rect), true);
    DrawText(list, _layer.FontFor(text.size), text.size, ToPixelRect(text.box),
             dropdown->options[static_cast<std::size_t>(i)], IM_COL32(30, 30, 40, 255), engine::TextAlignment::Left);
  }
}

void UiPainter::PaintTree(const engine::SceneObject& object, const engine::UiCanvas& parentCanvas,
                          const CanvasLayout& layout, Viewport viewport, const engine::PointerRouter& router) const {
  // An inactive object ends the walk for everything below it too.
  if (!object.ActiveInHierarchy()) return;
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  // The canvas the object's element belongs to: the nearest at or above it, as Ui::CanvasOf finds.
  const auto* ownCanvas = object.GetComponent<engine::UiCanvas>();
  // This canvas is handed on to the children, while the layout stays that of the canvas where the
  // walk began.
  const engine::UiCanvas& canvas = ownCanvas ? *ownCanvas : parentCanvas;
  const auto* element = object.GetComponent<engine::UiElement>();
  // A disabled element is only skipped itself; its children are still visited at the end.
  if (element && element->IsActiveAndEnabled()) {
    const engine::UiRect area = element->Rect();
    const bool coversCanvas =
        IsPlainImage(*element) && element != &canvas && engine::UiElement::CoversCanvas(area, canvas.referenceSize);
    const engine::UiRect where = DrawnRect(area, coversCanvas, layout, viewport);
    const PixelRect rect{{where.x, where.y}, {where.x + where.width, where.y + where.height}};
    // Corners take 18 percent of the shorter side: 9 pixels for a rectangle of 200 by 50.
    const float rounding = std::min(rect.Height(), rect.Width()) * 0.18f;
    const bool pressed = router.PressedElement() == element;
    // The controls are tested before UiImage, so an element that matched both would be painted as
    // the control. Keep that order when adding a type.
    if (const auto* button = dynamic_cast<const engine::UiButton*>(element)) {
      const float alpha = button->interactable ? 1.0f : 0.45f;
      list.AddRectFilled(rect.min, rect.max, ToImColor(button->color, alpha, pressed ? 0.78f : 1.0f), rounding);
    } else if (const auto* toggle = dynamic_cast<const engine::UiToggle*>(element)) {
      list.AddRectFilled(rect.min, rect.max,
                         ToImColor(toggle->color, toggle->interactable ? 1.0f : 0.45f, pressed ? 0.85f : 1.0f),
                         rounding);
      // The box is 0.6 of the height and starts 0.2 below the top, which leaves 0.2 beneath it and
      // centres it.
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
      // In a range from 10 to 20 a value of 15 gives 0.5. A range without extent counts as 0
      // instead of dividing by zero, and the clamp keeps the handle on the track.
      const float t = span != 0 ? std::clamp((slider->Value() - slider->minValue) / span, 0.0f, 1.0f) : 0.0f;
      // A slider the player cannot move is a progress bar: a thicker track and no handle to grab.
      const float track = rect.Height() * (slider->interactable ? 0.3f : 0.5f);
      const float middle = (rect.min.y + rect.max.y) * 0.5f;
      const float handleX = rect.min.x + rect.Width() * t;
      list.AddRectFilled({rect.min.x, middle - track * 0.5f}, {rect.max.x, middle + track * 0.5f},
                         ToImColor(slider->color, 0.5f, 0.6f), track * 0.5f);
      // At the minimum no filled part is drawn. Above it, the part is at least as long as the
      // track is thick, so its rounded ends keep their shape.
      if (handleX > rect.min.x)
        list.AddRectFilled({rect.min.x, middle - track * 0.5f},
                           {std::max(handleX, rect.min.x + track), middle + track * 0.5f}, ToImColor(slider->color),
                           track * 0.5f);
      if (slider->interactable)
        list.AddCircleFilled({handleX, middle}, rect.Height() * 0.42f,
                             pressed ? IM_COL32(225, 225, 235, 255) : IM_COL32(255, 255, 255, 255));
    } else if (const auto* dropdown = dynamic_cast<const engine::UiDropdown*>(element)) {
      list.AddRectFilled(rect.min, rect.max, ToImColor(dropdown->color, dropdown->interactable ? 1.0f : 0.45f),
                         rounding);
      const float size = rect.Height() * 0.5f;
      const int value = dropdown->Value();
      // With no options, or a value outside them, the face is drawn without text.
      if (value >= 0 && value < static_cast<int>(dropdown->options.size())) {
        const TextPlace text = DropdownTextPlace(ToUiRect(rect), false);
        DrawText(list, _layer.FontFor(text.size), text.size, ToPixelRect(text.box),
                 dropdown->options[static_cast<std::size_t>(value)], IM_COL32(30, 30, 40, 255),
                 engine::TextAlignment::Left);
      }
      // The arrow is centred one `size` from the right edge and reaches 1.35 of it inwards. The
      // text stops at 1.6, so the two never touch.
      const float arrowX = rect.max.x - size;
      const float middle = (rect.min.y + rect.max.y) * 0.5f;
      list.AddTriangleFilled({arrowX - size * 0.35f, middle - size * 0.18f},
                             {arrowX + size * 0.35f, middle - size * 0.18f}, {arrowX, middle + size * 0.25f},
                             IM_COL32(60, 60, 80, 255));
    } else if (const auto* image = dynamic_cast<const engine::UiImage*>(element)) {
      // A timer image drains as its material's "_origin" runs from 0 to 1.
      const auto origin = image->material.floats.find("_origin");
      // The two sources run in opposite directions: an `_origin` of 0.25 leaves 0.75 of the width,
      // while a fillAmount of 0.25 shows 0.25. When the material has an `_origin`, fillAmount is
      // ignored.
      const float fill = origin != image->material.floats.end() ? std::clamp(1 - origin->second, 0.0f, 1.0f)
                                                                : std::clamp(image->fillAmount, 0.0f, 1.0f);
      // A panel across the whole screen (a shade behind a dialog) has square corners: rounded,
      // the window's corners would show through.
      const bool screenWide =
          area.width >= canvas.referenceSize.x - 0.5f || area.height >= canvas.referenceSize.y - 0.5f;
      // A sprite with no picture shows the image's colour alone, as an image with none does.
      if (image->sprite.empty() ||
          !DrawSprite(list, SpriteFrameOf(*image, rect, rounding * 0.5f), image->sprite, image->color)) {
        // A partly filled bar gets square corners, so its moving end is a straight edge.
        if (fill > 0 && image->color.a > 0)
          list.AddRectFilled(rect.min, {rect.min.x + rect.Width() * fill, rect.max.y}, ToImColor(image->color),
                             fill < 1 || screenWide ? 0 : rounding * 0.5f);
      }
    } else if (const auto* text = dynamic_cast<const engine::UiText*>(element)) {
      const float size = text->fontSize * layout.scale;
      DrawText(list, _layer.FontFor(size), size, rect, text->text, ToImColor(text->color), text->alignment);
    }
  }
  // Children come after their parent's own element and so lie on top of it; among siblings, the
  // later covers the earlier.
  for (const engine::Transform* child : object.GetTransform().Children())
    PaintTree(child->Object(), canvas, layout, viewport, router);
}

}  // namespace desktop
