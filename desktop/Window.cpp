/*
 * Opens an SDL window with its GL context, and switches it between windowed and full screen. Open
 * sets the GL attributes, fits the size to the display, then creates the window, the context and
 * the swap interval, in that order because each step depends on the one before. Full screen has
 * two forms, SDL's own and a borderless window laid over the display by hand; the saved windowed
 * position and size serve only the second.
 */
#include "desktop/Window.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include "desktop/GlApi.h"
#include "desktop/WindowIcon.h"
#include "desktop/X11Desktop.h"

namespace desktop {
namespace {

constexpr int kIconSize = 64;
constexpr double kDisplayShare = 0.9;  // at most this much of the display's usable height and width

}  // namespace

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

engine::Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& settings) {
#if defined(VELMORA_GLES3)
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The frame is drawn off screen with a depth buffer of its own (FrameTarget) and only copied
  // here: a depth buffer beside the window's would be a second one, never used.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  int width = settings.width;
  int height = settings.height;
  SDL_Rect usable{};
  // Measured on display 0. If its bounds cannot be read, the size asked for is kept.
  if (settings.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Room is left for the title bar and the frame a window manager adds.
    const double fit = std::min({1.0, kDisplayShare * usable.w / width, kDisplayShare * usable.h / height});
    // One factor for both sides keeps the shape, and its cap of 1.0 means the window never grows.
    // With 1366 x 768 usable, 540 x 960 gets 0.9 * 768 / 960 = 0.72 and opens at 388 x 691.
    width = std::max(static_cast<int>(width * fit), 1);
    height = std::max(static_cast<int>(height * fit), 1);
  }
  // Owned from here on, so an early return below destroys whatever was already created.
  std::unique_ptr<Window> window(new Window());
  window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->_window) return engine::Error{std::string("cannot open a window: ") + SDL_GetError()};
  const WindowIcon icon = WindowIcon::Draw(kIconSize);
  // The surface borrows the icon's pixels rather than copying them, so `icon` must outlive it. A
  // failure here only leaves the window without this icon.
  if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.size,
                                                                icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window->_window, surface);  // copied: the surface may go at once
    SDL_FreeSurface(surface);
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (!window->_context) return engine::Error{std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError()};
  SDL_GL_MakeCurrent(window->_window, window->_context);
  // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent. `_vsync`
  // holds what was granted, not what was asked for.
  window->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!window->_vsync) SDL_GL_SetSwapInterval(0);
  return window;
}

Window::~Window() {
  // The context goes before the window it was made for; either may be null when Open failed
  // halfway.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
}

Viewport Window::DrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  // Never below 1 x 1, so the size can be used as a divisor.
  return {std::max(width, 1), std::max(height, 1)};
}

engine::Vec2 Window::PixelScale() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  const Viewport drawable = DrawableSize();
  // A window 540 points wide with 1080 drawable pixels gives 2; a side of zero points gives 1
  // instead of a division by zero.
  return {width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(width) : 1.0f,
          height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(height) : 1.0f};
}

void Window::Swap() { SDL_GL_SwapWindow(_window); }

void Window::ReleaseContext() { SDL_GL_MakeCurrent(_window, nullptr); }

bool Window::MakeContextCurrent() { return SDL_GL_MakeCurrent(_window, _context) == 0; }

void Window::TakeFocus() { SDL_SetWindowInputFocus(_window); }

bool Window::Fullscreen() const {
  // A window covering the display by hand carries no SDL full screen flag, so the member has to
  // answer for it.
  return _coveringDisplay || (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
  // Tested before Fullscreen(), which is true in this state as well and would send it down SDL's
  // path, leaving the border off and the size unrestored.
  if (_coveringDisplay) {
    _coveringDisplay = false;
    SDL_SetWindowBordered(_window, SDL_TRUE);
    SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
    SDL_SetWindowPosition(_window, _windowedX, _windowedY);
    return;
  }
  if (Fullscreen()) {
    SDL_SetWindowFullscreen(_window, 0);
    return;
  }
  SDL_Rect bounds{};
  if (X11Desktop::HasWindowManager(_window) == false &&
      SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window), &bounds) == 0) {
    // Saved before the border, position and size change, as these are the values the way back
    // restores.
    SDL_GetWindowPosition(_window, &_windowedX, &_windowedY);
    SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
    _coveringDisplay = true;
    SDL_SetWindowBordered(_window, SDL_FALSE);
    SDL_SetWindowPosition(_window, bounds.x, bounds.y);
    SDL_SetWindowSize(_window, bounds.w, bounds.h);
    return;
  }
  // Also reached when there is no window manager but the display's bounds cannot be read.
  SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::optional<Viewport> Window::SystemSize() const { return X11Desktop::WindowSize(_window); }

std::optional<Viewport> Window::SystemIconSize() const { return X11Desktop::IconSize(_window); }

unsigned int Window::Id() const { return SDL_GetWindowID(_window); }

}  // namespace desktop
