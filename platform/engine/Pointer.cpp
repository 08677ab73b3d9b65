/*
 * Delivers one pointer event to the handlers on an object, and holds the drag threshold shared by
 * the whole process. The senders differ only in the handler method they call; ForHandlers picks
 * the active components that implement PointerHandler and calls them in component order. The list
 * is fixed before the first call, so a handler added during delivery waits for the next event.
 */
#include "platform/engine/Pointer.h"

#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

int g_dragThreshold = PointerSettings::kDefaultDragThreshold;

// Handlers are collected first: a handler may add components to its object.
template <typename Call>
void ForHandlers(SceneObject& target, Call call) {
  std::vector<PointerHandler*> handlers;
  for (const auto& component : target.Components())
    if (component->IsActiveAndEnabled())
      if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) handlers.push_back(handler);
  for (PointerHandler* handler : handlers) call(*handler);
}

}  // namespace

void PointerHandlers::Down(SceneObject& target, const PointerEvent& event) {
  ForHandlers(target, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}
void PointerHandlers::Up(SceneObject& target, const PointerEvent& event) {
  ForHandlers(target, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
}
void PointerHandlers::Click(SceneObject& target, const PointerEvent& event) {
  ForHandlers(target, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
}
void PointerHandlers::Move(SceneObject& target, const PointerEvent& event) {
  ForHandlers(target, [&](PointerHandler& handler) { handler.OnPointerMove(event); });
}
void PointerHandlers::Drag(SceneObject& target, const PointerEvent& event) {
  ForHandlers(target, [&](PointerHandler& handler) { handler.OnDrag(event); });
}
// Each step collects the handlers anew, so one that the press enables can still get the release
// and the click.
void PointerHandlers::Tap(SceneObject& target, const PointerEvent& event) {
  Down(target, event);
  Up(target, event);
  Click(target, event);
}

// A negative value is stored as 0, with which the router's `>=` test makes the first move after a
// press a drag.
void PointerSettings::SetDragThreshold(int pixels) noexcept { g_dragThreshold = pixels < 0 ? 0 : pixels; }
int PointerSettings::DragThreshold() noexcept { return g_dragThreshold; }

}  // namespace engine
