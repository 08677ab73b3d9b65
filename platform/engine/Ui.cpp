/*
 * Lays out UI elements, finds the one under a point and keeps control values within limits.
 * Rectangles are not stored: Rect() climbs through the parent elements on each call until a canvas
 * supplies its reference size, so a layout change shows at the next read. HitTest() visits
 * canvases in sorting order and their trees depth first, using those rectangles. The value setters
 * store the new value before raising their event, so a listener that reads the control sees it.
 */
#include "platform/engine/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/World.h"

namespace engine {

// Objects without an element are skipped, so a plain grouping object doesn't affect layout. With
// no element above, the parent counts as an empty rectangle at the origin.
UiRect UiElement::ParentRect() const {
  for (const Transform* node = GetTransform().Parent(); node; node = node->Parent())
    if (const auto* element = node->Object().GetComponent<UiElement>()) return element->Rect();
  return {0, 0, 0, 0};
}

Vec2 UiElement::AnchorPoint(const UiRect& parent) const {
  const Vec2 parentMin{parent.x, parent.y};
  const Vec2 parentSize{parent.width, parent.height};
  const Vec2 spanMin = parentMin + anchorMin * parentSize;
  const Vec2 spanMax = parentMin + anchorMax * parentSize;
  // The pivot also picks the place within the anchor span: anchors 0.25 and 0.75 in a 1080 wide
  // parent span 270 to 810, and a pivot of 0.5 gives 540.
  return spanMin + (spanMax - spanMin) * pivot;
}

UiRect UiElement::Rect() const {
  if (const auto* canvas = ComponentCast::As<UiCanvas>(this)) {
    return {0, 0, canvas->referenceSize.x, canvas->referenceSize.y};
  }
  const UiRect parent = ParentRect();
  const Vec2 parentSize{parent.width, parent.height};
  const Vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
  // With a parent 1080 wide, centred anchors and pivot, size 100 and an anchored x of 20, the left
  // edge is 540 + 20 - 50 = 510.
  const Vec2 min = AnchorPoint(parent) + anchoredPosition - pivot * size;  // the parent's rectangle worked out once
  return {min.x, min.y, size.x, size.y};
}

Vec2 UiElement::CanvasPosition() const {
  // A canvas ignores its own anchors and anchored position, as in Rect(), so its pivot is measured
  // from the origin.
  if (ComponentCast::As<UiCanvas>(this)) {
    const UiRect rect = Rect();
    return {rect.width * pivot.x, rect.height * pivot.y};
  }
  return AnchorPoint() + anchoredPosition;
}

void UiElement::SetCanvasPosition(Vec2 canvasPoint) { anchoredPosition = canvasPoint - AnchorPoint(); }

void UiElement::OnEnable() { _enabledAt = Time().RealTime(); }

bool UiElement::CoversCanvas() const {
  const UiCanvas* canvas = Ui::CanvasOf(*this);
  if (!canvas || canvas == this) return false;
  return CoversCanvas(Rect(), canvas->referenceSize);
}

bool UiElement::CoversCanvas(const UiRect& rect, Vec2 canvasSize) noexcept {
  // Half a unit of tolerance per edge, so rounding in the anchor arithmetic doesn't stop a
  // stretched element from counting: a left edge at 0.4 passes, 0.6 does not.
  constexpr float kSlack = 0.5f;
  return rect.x <= kSlack && rect.y <= kSlack && rect.x + rect.width >= canvasSize.x - kSlack &&
         rect.y + rect.height >= canvasSize.y - kSlack;
}

double UiElement::ShownAt() const {
  // The latest time in the chain wins: a button enabled at 4 s inside a panel enabled at 10 s came
  // on screen at 10.
  double shown = _enabledAt;
  for (const Transform* node = GetTransform().Parent(); node; node = node->Parent())
    if (const auto* element = node->Object().GetComponent<UiElement>()) shown = std::max(shown, element->_enabledAt);
  return shown;
}

Vec2 UiCanvas::ScreenToCanvasPoint(Vec2 pixel, Vec2 screenSize) const {
  if (referenceSize.x <= 0 || referenceSize.y <= 0) return pixel;
  // The smaller ratio fits the whole canvas, and the floor avoids dividing by zero for an empty
  // screen. A 1080 x 1920 canvas on 1280 x 720 pixels gets 0.375 and a left margin of 437.5, so
  // pixel 640 maps to 540. Pixels in the margins give points outside the canvas.
  const float scale = std::max(std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y), 1e-6f);
  const Vec2 offset = (screenSize - referenceSize * scale) * 0.5f;
  return (pixel - offset) / scale;
}

void UiElement::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

bool UiButton::Click() {
  if (!interactable || !IsActiveAndEnabled()) return false;
  onClick.Raise();
  return true;
}

void UiToggle::SetIsOn(bool isOn) {
  if (_isOn == isOn) return;
  _isOn = isOn;
  onValueChanged.Raise(isOn);
}

float UiSlider::Clamp(float value) const noexcept {
  // std::clamp needs its lower bound first, so the limits are ordered here and a slider may have
  // minValue above maxValue.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(value) : value;
}

void UiSlider::SetValue(float value) {
  const float clamped = Clamp(value);
  // Compared after clamping, so pushing further past an end the slider already rests at raises no
  // event.
  if (clamped == _value) return;
  _value = clamped;
  onValueChanged.Raise(_value);
}

void UiSlider::SetValueWithoutNotify(float value) noexcept { _value = Clamp(value); }

void UiDropdown::SetValue(int value) {
  // An empty list gives 0, since there is no last index to clamp to; with three options, 7 becomes
  // 2.
  const int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  if (clamped == _value) return;
  _value = clamped;
  onValueChanged.Raise(_value);
}

void UiDropdown::SetValueWithoutNotify(int value) noexcept {
  _value = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

std::vector<UiCanvas*> Ui::Canvases(const World& world) {
  std::vector<UiCanvas*> canvases = world.FindAll<UiCanvas>();
  std::erase_if(canvases, [](const UiCanvas* canvas) { return !canvas->Enabled(); });
  // Stable, so canvases of equal order keep the order the world returned them in, and hit testing
  // between them stays consistent with it.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const UiCanvas* a, const UiCanvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

std::optional<Vec2> Ui::WorldToCanvasPoint(const Camera& camera, const UiCanvas& canvas, Vec3 world) {
  const auto pixel = camera.WorldToScreenPoint(world);
  if (!pixel) return std::nullopt;
  return canvas.ScreenToCanvasPoint({pixel->x, pixel->y}, camera.screenSize);
}

const UiCanvas* Ui::CanvasOf(const UiElement& element) {
  for (const Transform* node = &element.GetTransform(); node; node = node->Parent())
    if (const auto* canvas = node->Object().GetComponent<UiCanvas>()) return canvas;
  return nullptr;
}

namespace {

// Depth first in drawing order; the last hit found is the one on top.
void HitIn(const SceneObject& object, Vec2 point, UiElement*& top) {
  // An inactive object ends the search of its whole subtree, whereas an element that is merely
  // disabled or takes no presses is passed over and its children are still tried.
  if (!object.ActiveInHierarchy()) return;
  if (auto* element = object.GetComponent<UiElement>())
    if (element->raycastTarget && element->IsActiveAndEnabled() &&
        (element->Rect().Contains(point) || element->CoversCanvas()))
      top = element;
  // Children come after their parent and overwrite its hit. They are tried even when the point
  // misses the parent, so a child reaching outside its parent can still be pressed.
  for (const Transform* child : object.GetTransform().Children()) HitIn(child->Object(), point, top);
}

}  // namespace

UiElement* Ui::HitTest(const World& world, Vec2 canvasPoint) {
  UiElement* top = nullptr;
  // The result carries over between canvases, so a hit in a later one replaces an earlier hit.
  for (const UiCanvas* canvas : Canvases(world)) HitIn(canvas->GetObject(), canvasPoint, top);
  return top;
}

}  // namespace engine
