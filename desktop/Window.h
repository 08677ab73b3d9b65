#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/CameraView.h"
#include "platform/engine/Result.h"

struct SDL_Window;

namespace desktop {

struct WindowSettings {
  int width = 540;  // window points; a phone's portrait shape
  int height = 960;
  bool vsync = true;  // frames at the display's rate; screenshots turn it off
  // Shrinks the window, keeping its shape, where the display is too small for it (a 960-point
  // tall window on a 768-pixel laptop screen); screenshots keep the size they ask for.
  bool fitDisplay = true;
  std::string title = "Velmora";
};

// Whether a display is there to open a window on (X or Wayland).
[[nodiscard]] bool HasDisplay();

// An SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 in the ES build).
class Window {
 public:
  // SDL's video must be started; fails with a message saying what did not work.
  [[nodiscard]] static engine::Result<std::unique_ptr<Window>> Open(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] Viewport DrawableSize() const;
  // The window's size as the window system has it, where it can be asked (X); for checks that
  // SDL's account of the size is true.
  [[nodiscard]] std::optional<Viewport> SystemSize() const;
  // The size of the icon the window system shows for the window, where it can be asked (X).
  [[nodiscard]] std::optional<Viewport> SystemIconSize() const;
  // Drawable pixels per window point (2 on a high-density screen).
  [[nodiscard]] engine::Vec2 PixelScale() const;
  void Swap();
  // The GL context moves between threads: released on one, then made current on another.
  void ReleaseContext();
  [[nodiscard]] bool MakeContextCurrent();
  // Full screen on the window's display, or back to the window it was. Through the window
  // manager where one runs; with none (a bare X server), by covering the display with the window
  // itself, since a request to no manager would leave the window as it was.
  void ToggleFullscreen();
  [[nodiscard]] bool Fullscreen() const;
  // Asks for the keyboard focus (the window must be shown).
  void TakeFocus();
  [[nodiscard]] bool VsyncOn() const noexcept { return _vsync; }
  [[nodiscard]] SDL_Window* Handle() const noexcept { return _window; }
  [[nodiscard]] unsigned int Id() const;

 private:
  Window() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _vsync = false;
  bool _coveringDisplay = false;  // full screen by hand
  int _windowedX = 0;
  int _windowedY = 0;
  int _windowedWidth = 0;
  int _windowedHeight = 0;
};

}  // namespace desktop
