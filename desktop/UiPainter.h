#pragma once

#include <optional>

#include "desktop/CameraView.h"
#include "desktop/CanvasLayout.h"
#include "desktop/ImGuiLayer.h"
#include "desktop/KeptSearch.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/Ui.h"

namespace engine {
class SceneObject;
class TextMesh;
class World;
}  // namespace engine

namespace desktop {

// Draws, with ImGui's draw list, the texts placed in the world and then the UI tree: each
// canvas fitted into the window, its elements at their rectangles, later ones on top. Call it
// between ImGuiLayer::BeginFrame and FinishFrame (or EndFrame, which finishes and draws).
class UiPainter {
 public:
  explicit UiPainter(const ImGuiLayer& layer) : _layer(layer) {}

  // Each SpriteRenderer's picture, facing the screen at its projected position, `size` metres
  // wide. Drawn before the world texts, which label them.
  void PaintWorldSprites(const engine::World& world, const CameraView& view) const;
  // Each TextMesh is drawn facing the screen at its projected position, sized by its distance:
  // `size` is the height of a line in metres.
  void PaintWorldTexts(const engine::World& world, const CameraView& view) const;
  // The size in pixels a world text is drawn at: by its distance, but never below the least size
  // the screens' texts are drawn at in that window; nothing while it is out of sight or scaled away.
  [[nodiscard]] static std::optional<float> WorldTextSize(const engine::TextMesh& mesh, const CameraView& view);
  // The same for a text already projected to `point`, in front of the camera.
  [[nodiscard]] static std::optional<float> WorldTextSize(const engine::TextMesh& mesh, const CameraView& view,
                                                          const ScreenPoint& point);
  void PaintCanvases(const engine::World& world, Viewport viewport, const engine::PointerRouter& router) const;

  // Where an element is drawn, in window pixels: its rectangle through the canvas's layout, or the
  // whole window for a picture that covers its canvas (a shade behind a dialog), so that a window
  // of another shape than the canvas is shaded to its edges too.
  [[nodiscard]] static engine::UiRect DrawnRect(const engine::UiElement& element, const CanvasLayout& layout,
                                                Viewport viewport);

  // Where a dropdown writes an option: on its face (`list` false), before the arrow, or on a row of
  // its open list. The size and the box are in the units of `rect`, the face's or the row's.
  struct TextPlace {
    float size = 0;
    engine::UiRect box;
  };
  [[nodiscard]] static TextPlace DropdownTextPlace(const engine::UiRect& rect, bool list);

 private:
  // `canvas` is the canvas of the object's parent.
  void PaintTree(const engine::SceneObject& object, const engine::UiCanvas& canvas, const CanvasLayout& layout,
                 Viewport viewport, const engine::PointerRouter& router) const;
  // Where an element with canvas rectangle `rect` is drawn: the whole window for a picture that
  // covers its canvas (`coversWindow`).
  [[nodiscard]] static engine::UiRect DrawnRect(const engine::UiRect& rect, bool coversWindow,
                                                const CanvasLayout& layout, Viewport viewport);

  const ImGuiLayer& _layer;
  mutable KeptSearch<engine::TextMesh> _texts;
};

}  // namespace desktop
