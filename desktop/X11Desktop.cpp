#include "desktop/X11Desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(VELMORA_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace desktop {

#if defined(VELMORA_X11) && defined(SDL_VIDEO_DRIVER_X11)
namespace {

struct X11Handles {
  Display* display = nullptr;
  ::Window window = 0;
};

std::optional<X11Handles> HandlesOf(SDL_Window* window) {
  if (!window) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Handles{info.info.x11.display, info.info.x11.window};
}

// The window that `owner`'s _NET_SUPPORTING_WM_CHECK names, or 0.
::Window SupportingWindow(Display* display, ::Window owner, Atom check) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  ::Window named = 0;
  if (XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    named = *reinterpret_cast<::Window*>(data);
  if (data) XFree(data);
  return named;
}

}  // namespace

std::optional<bool> X11Desktop::HasWindowManager(SDL_Window* window) {
  const auto handles = HandlesOf(window);
  if (!handles) return std::nullopt;
  const Atom check = XInternAtom(handles->display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  // The manager names a window of its own on the root and on that window alike; a name left
  // behind by a manager that quit fails the second look.
  const ::Window named = SupportingWindow(handles->display, DefaultRootWindow(handles->display), check);
  return named != 0 && SupportingWindow(handles->display, named, check) == named;
}

std::optional<Viewport> X11Desktop::WindowSize(SDL_Window* window) {
  const auto handles = HandlesOf(window);
  if (!handles) return std::nullopt;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(handles->display, handles->window, &attributes)) return std::nullopt;
  return Viewport{attributes.width, attributes.height};
}

#else

std::optional<bool> X11Desktop::HasWindowManager(SDL_Window*) { return std::nullopt; }
std::optional<Viewport> X11Desktop::WindowSize(SDL_Window*) { return std::nullopt; }

#endif

}  // namespace desktop
