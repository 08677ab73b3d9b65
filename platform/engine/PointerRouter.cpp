/*
 * Turns samples into handler calls, keeping one press record per pointer id. Route updates
 * `Touches` first, so a handler that polls it sees the new state; then Down stores the record,
 * Move reads it, and Up or Cancel erases it. Records hold weak handles, so an object destroyed
 * mid-press gets nothing more. A press that an open dropdown took leaves no record: its moves
 * count as hover and its release does nothing.
 */
#include "platform/engine/PointerRouter.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace engine {
namespace {

PointerEvent EventAt(const PointerSample& sample, Vec2 previous) {
  return {sample.screenPosition, sample.screenPosition - previous, sample.pointerId};
}

}  // namespace

// Option 0 starts one box height down: for a box at y 100 with height 40, options 0 and 1 start at
// 140 and 180.
UiRect PointerRouter::DropdownOptionRect(const UiDropdown& dropdown, int index) {
  const UiRect box = dropdown.Rect();
  return {box.x, box.y + box.height * static_cast<float>(index + 1), box.width, box.height};
}

// With several pointers down, the lowest id whose element still exists wins, because the map is
// ordered by id.
const UiElement* PointerRouter::PressedElement() const {
  for (const auto& [id, press] : _presses)
    if (const UiElement* element = press.element.Get()) return element;
  return nullptr;
}

PointerRouter::Hit PointerRouter::HitAt(const World& world, const PointerSample& sample) {
  if (UiElement* element = Ui::HitTest(world, sample.canvasPoint)) return {&element->GetObject(), element};
  if (!sample.ray) return {};
  if (const auto hit = Physics::Raycast(world, *sample.ray)) return {&hit->collider->GetObject(), nullptr};
  return {};
}

void PointerRouter::FollowSlider(UiSlider& slider, Vec2 canvasPoint) {
  if (!slider.interactable) return;
  const UiRect rect = slider.Rect();
  // For a rect at x 100 with width 200, a pointer at 150 gives 0.25; points beyond either end
  // clamp to it, and a rect without width gives the minimum.
  const float t = rect.width > 0 ? std::clamp((canvasPoint.x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
  slider.SetValue(Lerp(slider.minValue, slider.maxValue, t));
}

// An open list is modal, as on a phone: a press picks an option or closes the list, and reaches
// nothing else.
bool PointerRouter::RouteToOpenDropdown(Vec2 canvasPoint) {
  UiDropdown* dropdown = _openDropdown.Get();
  if (!dropdown) return false;
  // Closed before the options are tested, so a press outside them closes the list too. If the
  // dropdown is no longer active, the press goes on to normal routing.
  _openDropdown.Reset();
  if (!dropdown->IsActiveAndEnabled()) return false;
  for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i)
    if (DropdownOptionRect(*dropdown, i).Contains(canvasPoint)) {
      if (dropdown->interactable) dropdown->SetValue(i);
      break;
    }
  return true;
}

void PointerRouter::Route(World& world, const PointerSample& sample) {
  switch (sample.phase) {
    case PointerPhase::Down:
      Touches::Down(sample.pointerId, sample.canvasPoint);
      Down(world, sample);
      break;
    case PointerPhase::Move:
      Touches::Move(sample.pointerId, sample.canvasPoint);
      Move(world, sample);
      break;
    case PointerPhase::Up:
      Touches::Up(sample.pointerId);
      Up(world, sample);
      break;
  }
}

void PointerRouter::Cancel(const PointerSample& release) {
  Touches::Up(release.pointerId);
  const auto found = _presses.find(release.pointerId);
  if (found == _presses.end()) return;
  // Copied and erased before the handler runs, so a handler that routes another sample does not
  // find this press still held.
  const Press press = found->second;
  _presses.erase(found);
  if (SceneObject* target = press.target.Get()) PointerHandlers::Up(*target, EventAt(release, press.last));
}

void PointerRouter::Down(World& world, const PointerSample& sample) {
  _presses.erase(sample.pointerId);  // a press whose release never came (focus lost mid-press)
  if (RouteToOpenDropdown(sample.canvasPoint)) return;
  const Hit hit = HitAt(world, sample);
  if (hit.element) {
    if (auto* slider = dynamic_cast<UiSlider*>(hit.element)) FollowSlider(*slider, sample.canvasPoint);
    if (auto* dropdown = dynamic_cast<UiDropdown*>(hit.element); dropdown && dropdown->interactable)
      _openDropdown = dropdown;
  }
  // Stored even when nothing was hit, so this pointer's moves until release are not taken for
  // hover over the objects it crosses.
  _presses[sample.pointerId] = {hit.object, hit.element, sample.screenPosition, sample.screenPosition, false};
  if (hit.object) PointerHandlers::Down(*hit.object, EventAt(sample, sample.screenPosition));
}

void PointerRouter::Move(World& world, const PointerSample& sample) {
  const auto found = _presses.find(sample.pointerId);
  if (found == _presses.end()) {
    // No earlier position is on record for a hover, so its delta is zero.
    if (SceneObject* hover = HitAt(world, sample).object)
      PointerHandlers::Move(*hover, EventAt(sample, sample.screenPosition));
    return;
  }
  Press& press = found->second;
  // Built before `last` advances; afterwards the delta would be zero.
  const PointerEvent event = EventAt(sample, press.last);
  press.last = sample.screenPosition;
  // Measured from the press point, not the last sample, so slow moves add up. Once set, the flag
  // stays set even if the pointer comes back.
  if (glm::distance(sample.screenPosition, press.start) >= static_cast<float>(PointerSettings::DragThreshold()))
    press.dragging = true;
  SceneObject* target = press.target.Get();
  if (!target) return;
  PointerHandlers::Move(*target, event);
  if (auto* slider = dynamic_cast<UiSlider*>(press.element.Get())) FollowSlider(*slider, sample.canvasPoint);
  if (press.dragging) PointerHandlers::Drag(*target, event);
}

// The drag flag is not read here: a drag that ends over its own object still clicks.
void PointerRouter::Up(World& world, const PointerSample& sample) {
  const auto found = _presses.find(sample.pointerId);
  if (found == _presses.end()) return;
  const Press press = found->second;
  _presses.erase(found);
  SceneObject* target = press.target.Get();
  if (!target) return;
  const PointerEvent event = EventAt(sample, press.last);
  PointerHandlers::Up(*target, event);
  // A release over the pressed object is a click. A handler of the release may have destroyed or
  // hidden it; the weak handle and the active check keep the click from reaching a dead object.
  if (press.target.Get() && target->ActiveInHierarchy() && HitAt(world, sample).object == target)
    PointerHandlers::Click(*target, event);
}

}  // namespace engine
