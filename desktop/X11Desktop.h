#pragma once

#include <optional>
#include <vector>

#include "desktop/CameraView.h"

struct SDL_Window;

namespace desktop {

// What SDL does not tell about a window on an X server. Each answer is empty when the window is
// not on X (another video driver, or no Xlib to be found).
//
// SDL asks the window manager for full screen and then takes the display's size as the window's
// own at once. With no window manager the request goes nowhere: the window keeps its size while
// SDL reports the display's, so the frame would be drawn for a size the window does not have.
struct X11Desktop {
  // Whether a window manager runs on the window's screen (the root window names one).
  [[nodiscard]] static std::optional<bool> HasWindowManager(SDL_Window* window);
  // The window's size on the X server, in pixels.
  [[nodiscard]] static std::optional<Viewport> WindowSize(SDL_Window* window);
  // The size of the window's icon as window managers read it (0 x 0 for none).
  [[nodiscard]] static std::optional<Viewport> IconSize(SDL_Window* window);
};

}  // namespace desktop
