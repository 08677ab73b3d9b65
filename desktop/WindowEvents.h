#pragma once

#include <functional>

#include "desktop/FingerIds.h"
#include "desktop/PixelSample.h"
#include "desktop/WindowPresence.h"

namespace desktop {

class Window;

// What the front end does with what the window's event queue says.
struct WindowEventHandlers {
  std::function<void(const PixelSample&)> pointer;
  std::function<void(WindowChange)> change;
  std::function<void()> exposed;  // uncovered: what is on screen must be shown again
  std::function<void()> close;    // the window's close button, or the system's quit
  std::function<void()> fullscreenKey;
  std::function<void()> buttonDown;  // any mouse button, before its pointer sample
};

// The window's event queue in the front end's terms: the mouse's left button and the fingers as
// pointer samples in drawable pixels (mouse moves between other events collapse to the last),
// the window's changes, its close and the full-screen key (F11). And the other way, events put
// into the queue as the system would, for tests and scripted clicks.
class WindowEvents {
 public:
  // Takes every waiting event. Pointer positions map through the window's size as it is at each
  // event: a size change earlier in the queue applies to the events after it.
  void Pump(const Window& window, const WindowEventHandlers& handlers);

  // `pixel` is a drawable pixel from the top left.
  static void PushMouse(const Window& window, PointerPhase phase, engine::Vec2 pixel);
  static void PushChange(const Window& window, WindowChange change);
  static void PushClose();
  static void PushFullscreenKey(const Window& window);

 private:
  FingerIds _fingers;
};

}  // namespace desktop
