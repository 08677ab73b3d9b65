#include "desktop/X11Desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace desktop {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The few Xlib calls needed, looked up in the library SDL itself loads for its X driver: the game
// links no X library of its own, so the headless run never loads one.
struct Xlib {
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XGetWindowProperty) getWindowProperty = nullptr;
  decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
  decltype(&XFree) free = nullptr;

  [[nodiscard]] static const Xlib* Get() {
    static const Xlib loaded = [] {
      Xlib xlib;
      void* library = SDL_LoadObject("libX11.so.6");
      if (!library) return xlib;
      xlib.internAtom = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(library, "XInternAtom"));
      xlib.getWindowProperty =
          reinterpret_cast<decltype(&XGetWindowProperty)>(SDL_LoadFunction(library, "XGetWindowProperty"));
      xlib.getWindowAttributes =
          reinterpret_cast<decltype(&XGetWindowAttributes)>(SDL_LoadFunction(library, "XGetWindowAttributes"));
      xlib.free = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(library, "XFree"));
      return xlib;  // the library stays loaded for the process, as SDL's own use keeps it
    }();
    return loaded.internAtom && loaded.getWindowProperty && loaded.getWindowAttributes && loaded.free ? &loaded
                                                                                                      : nullptr;
  }
};

struct X11Handles {
  const Xlib* xlib = nullptr;
  Display* display = nullptr;
  ::Window window = 0;
};

std::optional<X11Handles> HandlesOf(SDL_Window* window) {
  if (!window) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const Xlib* xlib = Xlib::Get();
  if (!xlib) return std::nullopt;
  return X11Handles{xlib, info.info.x11.display, info.info.x11.window};
}

// The first `count` 32-bit items of a property, or fewer when it holds fewer (none when unset).
std::vector<unsigned long> Property(const X11Handles& x, ::Window owner, const char* name, Atom type, long count) {
  std::vector<unsigned long> items;
  const Atom property = x.xlib->internAtom(x.display, name, True);
  if (property == None) return items;
  Atom actualType = 0;
  int format = 0;
  unsigned long got = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (x.xlib->getWindowProperty(x.display, owner, property, 0, count, False, type, &actualType, &format, &got, &after,
                                &data) == Success &&
      actualType == type && format == 32 && data) {
    // Xlib hands 32-bit items over as longs.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + got);
  }
  if (data) x.xlib->free(data);
  return items;
}

}  // namespace

std::optional<bool> X11Desktop::HasWindowManager(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) return std::nullopt;
  // The manager names a window of its own on the root and on that window alike; a name left
  // behind by a manager that quit fails the second look.
  const auto named = Property(*x, DefaultRootWindow(x->display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  if (named.size() != 1 || named[0] == 0) return false;
  const auto confirmed = Property(*x, named[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  return confirmed.size() == 1 && confirmed[0] == named[0];
}

std::optional<Viewport> X11Desktop::WindowSize(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) return std::nullopt;
  XWindowAttributes attributes{};
  if (!x->xlib->getWindowAttributes(x->display, x->window, &attributes)) return std::nullopt;
  return Viewport{attributes.width, attributes.height};
}

std::optional<Viewport> X11Desktop::IconSize(SDL_Window* window) {
  const auto x = HandlesOf(window);
  if (!x) return std::nullopt;
  const auto head = Property(*x, x->window, "_NET_WM_ICON", XA_CARDINAL, 2);
  if (head.size() != 2) return Viewport{0, 0};
  return Viewport{static_cast<int>(head[0]), static_cast<int>(head[1])};
}

#else

std::optional<bool> X11Desktop::HasWindowManager(SDL_Window*) { return std::nullopt; }
std::optional<Viewport> X11Desktop::WindowSize(SDL_Window*) { return std::nullopt; }
std::optional<Viewport> X11Desktop::IconSize(SDL_Window*) { return std::nullopt; }

#endif

}  // namespace desktop
