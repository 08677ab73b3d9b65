#pragma once

#include <memory>
#include <string>

#include "desktop/CameraView.h"
#include "platform/engine/Result.h"

struct SDL_Window;

namespace desktop {

struct WindowSettings {
  int width = 540;  // window points; a phone's portrait shape
  int height = 960;
  bool vsync = true;  // frames at the display's rate; screenshots turn it off
  std::string title = "Velmora";
};

// An SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 in the ES build).
class Window {
 public:
  // SDL's video must be started; fails with a message saying what did not work.
  [[nodiscard]] static engine::Result<std::unique_ptr<Window>> Open(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] Viewport DrawableSize() const;
  // Drawable pixels per window point (2 on a high-density screen).
  [[nodiscard]] engine::Vec2 PixelScale() const;
  void Swap();
  void ToggleFullscreen();
  [[nodiscard]] bool VsyncOn() const noexcept { return _vsync; }
  [[nodiscard]] SDL_Window* Handle() const noexcept { return _window; }
  [[nodiscard]] unsigned int Id() const;

 private:
  Window() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _vsync = false;
};

}  // namespace desktop
