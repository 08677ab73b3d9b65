/*
 * Turns SDL events into handler calls, and requests for input back into SDL events. Pump takes the
 * queue in order, holding back at most one mouse move and scaling positions to drawable pixels.
 * The Push functions only queue an event: no handler hears of it until Pump takes it. Both
 * directions share one table of window changes, and finger numbering outlives a single Pump.
 */
#include "desktop/WindowEvents.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <SDL.h>

#include "desktop/Window.h"

namespace desktop {
namespace {

// The window events that are changes, both ways: the first event of a change is the one pushed
// for it (a maximised window counts as restored).
struct ChangeEvent {
  SDL_WindowEventID event;
  WindowChange change;
};
constexpr ChangeEvent kChangeEvents[] = {
    {SDL_WINDOWEVENT_FOCUS_LOST, WindowChange::FocusLost}, {SDL_WINDOWEVENT_FOCUS_GAINED, WindowChange::FocusGained},
    {SDL_WINDOWEVENT_MINIMIZED, WindowChange::Minimized},  {SDL_WINDOWEVENT_RESTORED, WindowChange::Restored},
    {SDL_WINDOWEVENT_MAXIMIZED, WindowChange::Restored},   {SDL_WINDOWEVENT_HIDDEN, WindowChange::Hidden},
    {SDL_WINDOWEVENT_SHOWN, WindowChange::Shown}};

// Empty for window events outside the table, among them exposure and close, which Pump tests for
// afterwards.
std::optional<WindowChange> ChangeOf(const SDL_WindowEvent& event) {
  for (const ChangeEvent& known : kChangeEvents)
    if (event.event == known.event) return known.change;
  return std::nullopt;
}

}  // namespace

void WindowEvents::Pump(const Window& window, const WindowEventHandlers& handlers) {
  engine::Vec2 scale = window.PixelScale();
  Viewport drawable = window.DrawableSize();
  const auto resized = [&] {
    scale = window.PixelScale();
    drawable = window.DrawableSize();
  };
  // The newest mouse move not handed on yet. Moves to x 10 and x 20 followed by a left press at 25
  // give one move to 20, then the press: flushing first keeps the pointer's order.
  std::optional<PixelSample> pendingMove;
  const auto flushMove = [&] {
    if (pendingMove) handlers.pointer(*pendingMove);
    pendingMove.reset();
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        handlers.close();
        break;
      case SDL_WINDOWEVENT:
        flushMove();
        if (const auto change = ChangeOf(event.window)) handlers.change(*change);
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) handlers.exposed();
        else if (event.window.event == SDL_WINDOWEVENT_CLOSE) handlers.close();
        // Read again after every window event, as its size may have changed, so that later
        // positions in the queue use the new scale.
        resized();
        break;
      case SDL_KEYDOWN:
        // A held key sends repeats, which would call the handler over and over.
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
          flushMove();
          handlers.fullscreenKey();
          resized();
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
        pendingMove =
            PixelSample{PointerPhase::Move,
                        0,
                        {static_cast<float>(event.motion.x) * scale.x, static_cast<float>(event.motion.y) * scale.y}};
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Comes before the filter below, so right and middle buttons and presses SDL makes from
        // touches count here too, though they give no pointer sample.
        if (event.type == SDL_MOUSEBUTTONDOWN) handlers.buttonDown();
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        flushMove();
        handlers.pointer(
            {event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
             0,
             {static_cast<float>(event.button.x) * scale.x, static_cast<float>(event.button.y) * scale.y}});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        flushMove();
        const int pointer = _fingers.PointerOf(event.tfinger.fingerId);
        const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
        // SDL gives finger positions as fractions of the window, so they take the drawable size,
        // not the mouse's scale: 0.5 across 800 pixels is 400.
        handlers.pointer({phase,
                          pointer,
                          {event.tfinger.x * static_cast<float>(drawable.width),
                           event.tfinger.y * static_cast<float>(drawable.height)}});
        // Released only after the Up sample has been handed on under the finger's number.
        if (phase == PointerPhase::Up) _fingers.Release(event.tfinger.fingerId);
        break;
      }
      default:
        break;
    }
  }
  // The held move is local, so one that ends the queue would be lost without this.
  flushMove();
}

void WindowEvents::PushMouse(const Window& window, PointerPhase phase, engine::Vec2 pixel) {
  const engine::Vec2 scale = window.PixelScale();
  // Undoes Pump's scaling, in whole window units: at a scale of 2, pixel 301 becomes 150 and comes
  // back as 300.
  const int x = static_cast<int>(pixel.x / scale.x);
  const int y = static_cast<int>(pixel.y / scale.y);
  // Zeroed, so the mouse id is not SDL's touch id and Pump does not drop the event.
  SDL_Event event{};
  if (phase == PointerPhase::Move) {
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = window.Id();
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.type = phase == PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = window.Id();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = phase == PointerPhase::Down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

void WindowEvents::PushChange(const Window& window, WindowChange change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window.Id();
  const auto* known = std::ranges::find(kChangeEvents, change, &ChangeEvent::change);
  if (known != std::end(kChangeEvents)) event.window.event = static_cast<Uint8>(known->event);
  SDL_PushEvent(&event);  // safe from any thread
}

void WindowEvents::PushClose() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void WindowEvents::PushFullscreenKey(const Window& window) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = window.Id();
  // The repeat field stays zero, which Pump needs to act on the key.
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = SDL_SCANCODE_F11;
  event.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&event);
}

}  // namespace desktop
