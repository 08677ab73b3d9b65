#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/UiPressGate.h"

namespace engine {

class World;

// A rectangle in canvas units: origin at the top left, y growing downwards.
struct UiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  [[nodiscard]] bool Contains(Vec2 point) const noexcept {
    return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
  }
  [[nodiscard]] Vec2 Centre() const noexcept { return {x + width / 2, y + height / 2}; }
};

// The layout of a UI element inside its parent element: the anchors pick a point or span of the
// parent's rectangle (0 to 1, from the top left), the pivot is the element's own reference point,
// and the size adds to the anchor span.
class UiElement : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  bool raycastTarget = false;  // takes pointer presses (and keeps them from the scene behind)

  [[nodiscard]] UiRect Rect() const;
  // Fills the parent element's rectangle.
  void Stretch();
  // The element's pivot in canvas units, and the anchored position that puts it at a canvas
  // point (how a flying icon keeps its place when it changes parent).
  [[nodiscard]] Vec2 CanvasPosition() const;
  void SetCanvasPosition(Vec2 canvasPoint);
  // The real time at which the element last came on screen: it, or an element or canvas above
  // it, was last shown (activated or switched on) then.
  [[nodiscard]] double ShownAt() const;
  // Whether the element spans its whole canvas (a shade behind a dialog): a front end draws such
  // an element over the whole window, whatever its shape, and it takes presses anywhere in it.
  [[nodiscard]] bool CoversCanvas() const;
  // Whether a rectangle spans a whole canvas `canvasSize` units large.
  [[nodiscard]] static bool CoversCanvas(const UiRect& rect, Vec2 canvasSize) noexcept;

 protected:
  void OnEnable() override;

 private:
  [[nodiscard]] UiRect ParentRect() const;
  // Where the pivot sits before the anchored position moves it, in the parent's rectangle.
  [[nodiscard]] Vec2 AnchorPoint() const { return AnchorPoint(ParentRect()); }
  [[nodiscard]] Vec2 AnchorPoint(const UiRect& parent) const;

  double _enabledAt = 0;
};

// The root of a UI tree, a screen-sized rectangle of reference units that a front end scales to
// the window. Switched off, it hides its tree and takes no presses, while the objects in it stay
// active and their components carry on.
class UiCanvas : public UiElement {
 public:
  Vec2 referenceSize{1080, 1920};
  int sortingOrder = 0;
  // Screen units per canvas unit. Pointer events already arrive in canvas units, so it stays 1
  // unless a front end hands over screen pixels.
  float scaleFactor = 1;

  // The canvas point under a screen pixel, for a screen of `screenSize` pixels: the canvas is
  // scaled to fit the screen whole and centred.
  [[nodiscard]] Vec2 ScreenToCanvasPoint(Vec2 pixel, Vec2 screenSize) const;
};

// A coloured rectangle, optionally showing a named sprite; `fillAmount` below 1 draws part of it.
// Its own material carries float properties a front end's shader may read (a timer's "_origin").
class UiImage : public UiElement {
 public:
  Color color{1, 1, 1, 1};
  std::string sprite;
  float fillAmount = 1;
  Material material;
};

enum class TextAlignment { Left, Center, Right };

class UiText : public UiElement {
 public:
  // The smallest size a text is drawn at, in canvas units: 16.5 pixels where the canvas is fitted
  // into a window 720 pixels tall, 22 in the phone's 540 x 960.
  static constexpr float kLeastFontSize = 44;

  std::string text;
  float fontSize = 48;
  Color color{1, 1, 1, 1};
  TextAlignment alignment = TextAlignment::Center;
  std::string fontMaterial;  // the look a stage gives its texts; empty for the default
  // With a key, the text is the selected language's entry for it (see Localization::Apply), with
  // `localizationValue` in place of the entry's "{0}" (a number the sentence carries).
  std::string localizationKey;
  std::string localizationValue;
};

class UiButton : public UiImage, public PointerHandler {
 public:
  UiButton() { raycastTarget = true; }
  bool interactable = true;
  MulticastDelegate<> onClick;

  // What a press and release on the button do; false when it was not pressable.
  bool Click();
  void OnPointerDown(const PointerEvent& event) override { _pressGate.Down(*this, event); }
  void OnPointerClick(const PointerEvent& event) override {
    if (_pressGate.Takes(*this, event)) Click();
  }

 private:
  UiPressGate _pressGate;
};

class UiToggle : public UiImage, public PointerHandler {
 public:
  UiToggle() { raycastTarget = true; }
  bool interactable = true;
  MulticastDelegate<bool> onValueChanged;

  [[nodiscard]] bool IsOn() const noexcept { return _isOn; }
  // Sets the value and tells the listeners when it changes.
  void SetIsOn(bool isOn);
  // Sets the value without telling anyone (a screen showing a stored setting).
  void SetIsOnWithoutNotify(bool isOn) noexcept { _isOn = isOn; }
  void OnPointerDown(const PointerEvent& event) override { _pressGate.Down(*this, event); }
  void OnPointerClick(const PointerEvent& event) override {
    if (interactable && _pressGate.Takes(*this, event)) SetIsOn(!_isOn);
  }

 private:
  bool _isOn = false;
  UiPressGate _pressGate;
};

class UiSlider : public UiImage {
 public:
  UiSlider() { raycastTarget = true; }
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  MulticastDelegate<float> onValueChanged;

  [[nodiscard]] float Value() const noexcept { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value) noexcept;

 private:
  [[nodiscard]] float Clamp(float value) const noexcept;
  float _value = 0;
};

class UiDropdown : public UiImage {
 public:
  UiDropdown() { raycastTarget = true; }
  std::vector<std::string> options;
  bool interactable = true;
  MulticastDelegate<int> onValueChanged;

  [[nodiscard]] int Value() const noexcept { return _value; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value) noexcept;

 private:
  int _value = 0;
};

class Ui {
 public:
  // The element drawn on top at a point of a canvas (later canvases, later children on top),
  // among active elements that take presses. One that covers its canvas takes points beyond the
  // canvas's edges too, where a wider window shows it.
  [[nodiscard]] static UiElement* HitTest(const World& world, Vec2 canvasPoint);
  // Every active canvas that is switched on, lowest sorting order first.
  [[nodiscard]] static std::vector<UiCanvas*> Canvases(const World& world);
  // Where a world point shows on a canvas, through a camera; nothing when it is behind the camera.
  [[nodiscard]] static std::optional<Vec2> WorldToCanvasPoint(const Camera& camera, const UiCanvas& canvas, Vec3 world);
  // The canvas an element belongs to (its nearest canvas ancestor, or itself).
  [[nodiscard]] static const UiCanvas* CanvasOf(const UiElement& element);
};

}  // namespace engine
