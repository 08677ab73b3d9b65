/*
 * Routes each pointer sample to the object a press landed on and keeps that press by pointer id
 * until its release. Route updates the shared touch state, then hands the sample to Down, Move or
 * Up. Down finds the object under the pixel and stores a Press; Move and Up look it up again, so
 * the pointer stays tied to its first object wherever it goes. An open dropdown list sees a press
 * before hit testing does. Presses hold weak references, since handlers may destroy objects
 * between samples.
 */
#include "desktop/InputRouter.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/World.h"

namespace desktop {
namespace {

// Both positions are flipped before they are subtracted, so an upward move gives a positive y
// delta. In a viewport 1920 high, a move from pixel y 200 to 150 goes from 1720 to 1770, a delta
// of +50.
engine::PointerEvent MakeEvent(const PointerSample& sample, engine::Vec2 previous, Viewport viewport) {
  const auto flip = [&](engine::Vec2 pixel) {
    return engine::Vec2{pixel.x, static_cast<float>(viewport.height) - pixel.y};
  };
  return {flip(sample.pixel), flip(sample.pixel) - flip(previous), sample.pointerId};
}

// The engine's router has no move or drag delivery; these follow its rule of collecting the
// handlers first, since a handler may change its object's components.
template <typename Call>
void ForHandlers(engine::SceneObject& target, Call call) {
  std::vector<engine::PointerHandler*> handlers;
  for (const auto& component : target.Components())
    if (component->IsActiveAndEnabled())
      if (auto* handler = dynamic_cast<engine::PointerHandler*>(component.get())) handlers.push_back(handler);
  for (engine::PointerHandler* handler : handlers) call(*handler);
}

}  // namespace

// Without a canvas the layout falls back to a 1080 by 1920 reference, so canvas points are still
// defined.
CanvasLayout InputRouter::LayoutFor(const engine::World& world, Viewport viewport) {
  const std::vector<engine::UiCanvas*> canvases = engine::Ui::Canvases(world);
  const engine::Vec2 reference = canvases.empty() ? engine::Vec2{1080, 1920} : canvases.back()->referenceSize;
  return CanvasLayout::Fit(reference, viewport);
}

engine::UiRect InputRouter::DropdownOptionRect(const engine::UiDropdown& dropdown, int index) {
  const engine::UiRect box = dropdown.Rect();
  // The +1 leaves the box itself uncovered: for a box at y 100 with height 40, option 0 starts at
  // 140 and option 2 at 220.
  return {box.x, box.y + box.height * static_cast<float>(index + 1), box.width, box.height};
}

// The map is ordered by pointer id, so with several elements held the lowest id wins, the mouse
// first. Presses on scene colliders have no element and are passed over.
const engine::UiElement* InputRouter::PressedElement() const {
  for (const auto& [id, press] : _presses)
    if (const engine::UiElement* element = press.element.Get()) return element;
  return nullptr;
}

InputRouter::Hit InputRouter::HitAt(const engine::World& world, engine::Vec2 pixel, Viewport viewport) {
  const engine::Vec2 canvasPoint = LayoutFor(world, viewport).ToCanvas(pixel);
  if (engine::UiElement* element = engine::Ui::HitTest(world, canvasPoint)) return {&element->GetObject(), element};
  const CameraView view = CameraView::FromWorld(world, viewport);
  if (const auto hit = engine::Physics::Raycast(world, view.ScreenRay(pixel)))
    return {&hit->collider->GetObject(), nullptr};
  return {};
}

void InputRouter::FollowSlider(engine::UiSlider& slider, engine::Vec2 canvasPoint) {
  if (!slider.interactable) return;
  const engine::UiRect rect = slider.Rect();
  // The clamp holds the value at an end when the pointer leaves the bar, and a bar without width
  // gives the minimum instead of dividing by zero. For a bar at x 100 and 200 wide, canvas x 150
  // gives t 0.25, which is 2.5 on a range of 0 to 10.
  const float t = rect.width > 0 ? std::clamp((canvasPoint.x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
  slider.SetValue(engine::Lerp(slider.minValue, slider.maxValue, t));
}

// An open list is modal, as on a phone: a press picks an option or closes the list, and reaches
// nothing else.
bool InputRouter::RouteToOpenDropdown(const engine::World& world, engine::Vec2 pixel, Viewport viewport) {
  engine::UiDropdown* dropdown = _openDropdown.Get();
  if (!dropdown) return false;
  // The list closes whatever the press hits. If the dropdown has been hidden meanwhile, the press
  // is not consumed and goes on to the normal hit test.
  _openDropdown.Reset();
  if (!dropdown->IsActiveAndEnabled()) return false;
  const engine::Vec2 canvasPoint = LayoutFor(world, viewport).ToCanvas(pixel);
  for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i)
    if (DropdownOptionRect(*dropdown, i).Contains(canvasPoint)) {
      if (dropdown->interactable) dropdown->SetValue(i);
      break;
    }
  // The press is consumed even when it misses the options. Down then stores no Press, so this
  // pointer's release ends nothing and clicks nothing.
  return true;
}

void InputRouter::Route(engine::World& world, const PointerSample& sample, Viewport viewport) {
  // Touches are kept in canvas units, while handlers get pixels from the bottom left. The touch
  // state is updated before the switch, so a handler reading it sees this sample already applied.
  const engine::Vec2 canvasPoint = LayoutFor(world, viewport).ToCanvas(sample.pixel);
  if (sample.phase == PointerPhase::Down) engine::Touches::Down(sample.pointerId, canvasPoint);
  if (sample.phase == PointerPhase::Move) engine::Touches::Move(sample.pointerId, canvasPoint);
  if (sample.phase == PointerPhase::Up) engine::Touches::Up(sample.pointerId);
  switch (sample.phase) {
    case PointerPhase::Down:
      Down(world, sample, viewport);
      break;
    case PointerPhase::Move:
      Move(world, sample, viewport);
      break;
    case PointerPhase::Up:
      Up(world, sample, viewport);
      break;
  }
}

void InputRouter::Cancel(const PointerSample& release, Viewport viewport) {
  engine::Touches::Up(release.pointerId);
  const auto found = _presses.find(release.pointerId);
  if (found == _presses.end()) return;
  // The press is copied and erased before the handler runs, so the router no longer holds it
  // during the callback and the copy stays valid.
  const Press press = found->second;
  _presses.erase(found);
  if (engine::SceneObject* target = press.target.Get())
    engine::PointerRouter::Up(*target, MakeEvent(release, press.last, viewport));
}

void InputRouter::Down(engine::World& world, const PointerSample& sample, Viewport viewport) {
  _presses.erase(sample.pointerId);  // a press whose release never came (focus lost mid-press)
  if (RouteToOpenDropdown(world, sample.pixel, viewport)) return;
  const Hit hit = HitAt(world, sample.pixel, viewport);
  // Start and last are the same pixel, so the first move measures its delta from the point of the
  // press.
  Press press{hit.object, hit.element, sample.pixel, sample.pixel, false};
  if (hit.element) {
    const engine::Vec2 canvasPoint = LayoutFor(world, viewport).ToCanvas(sample.pixel);
    // A slider jumps to the pointer on the press itself, before the object's down handlers run, so
    // they read the new value.
    if (auto* slider = dynamic_cast<engine::UiSlider*>(hit.element)) FollowSlider(*slider, canvasPoint);
    if (auto* dropdown = dynamic_cast<engine::UiDropdown*>(hit.element); dropdown && dropdown->interactable)
      _openDropdown = dropdown;
  }
  // A press that hit nothing is stored too, with an empty target. Its later moves then count as
  // part of that press and do not hover over objects they cross.
  _presses[sample.pointerId] = press;
  if (hit.object) engine::PointerRouter::Down(*hit.object, MakeEvent(sample, sample.pixel, viewport));
}

void InputRouter::Move(engine::World& world, const PointerSample& sample, Viewport viewport) {
  const auto found = _presses.find(sample.pointerId);
  if (found == _presses.end()) {
    // With no press held, the object under the pointer gets a move with a zero delta, as the
    // current pixel is also passed as the previous one.
    const Hit hover = HitAt(world, sample.pixel, viewport);
    if (hover.object)
      ForHandlers(*hover.object,
                  [&](engine::PointerHandler& h) { h.OnPointerMove(MakeEvent(sample, sample.pixel, viewport)); });
    return;
  }
  Press& press = found->second;
  const engine::PointerEvent event = MakeEvent(sample, press.last, viewport);
  press.last = sample.pixel;
  // Distance is measured from the start of the press, not from the last move, so slow movement
  // adds up. From (100, 100) to (106, 108) is exactly 10 and begins a drag. Moving back does not
  // end it.
  if (glm::distance(sample.pixel, press.start) >= kDragThreshold) press.dragging = true;
  engine::SceneObject* target = press.target.Get();
  if (!target) return;
  ForHandlers(*target, [&](engine::PointerHandler& h) { h.OnPointerMove(event); });
  if (auto* slider = dynamic_cast<engine::UiSlider*>(press.element.Get()))
    FollowSlider(*slider, LayoutFor(world, viewport).ToCanvas(sample.pixel));
  if (press.dragging) ForHandlers(*target, [&](engine::PointerHandler& h) { h.OnDrag(event); });
}

// The release handler runs before the click. Dragging is not consulted: a drag that ends over its
// own object clicks it as well.
void InputRouter::Up(engine::World& world, const PointerSample& sample, Viewport viewport) {
  const auto found = _presses.find(sample.pointerId);
  if (found == _presses.end()) return;
  const Press press = found->second;
  _presses.erase(found);
  engine::SceneObject* target = press.target.Get();
  if (!target) return;
  const engine::PointerEvent event = MakeEvent(sample, press.last, viewport);
  engine::PointerRouter::Up(*target, event);
  // A release over the pressed object is a click. A handler of the release may have destroyed or
  // hidden it; the weak handle and the active check keep the click from reaching a dead object.
  if (press.target.Get() && target->ActiveInHierarchy() && HitAt(world, sample.pixel, viewport).object == target)
    engine::PointerRouter::Click(*target, event);
}

}  // namespace desktop
