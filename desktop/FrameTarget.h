#pragma once

#include <cstdint>
#include <vector>

#include "desktop/CameraView.h"
#include "desktop/GlApi.h"

namespace desktop {

// The frame is drawn into this off-screen colour and depth buffer, then copied to the window.
// Its pixels are defined whether or not the window is visible or covered, so screenshots read
// exactly what was drawn.
class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Makes the buffers `viewport` in size (again when it changed) and draws into them.
  void Begin(Viewport viewport);
  // Copies the frame to the window's back buffer.
  void PresentToWindow();
  // The frame's pixels, RGBA, rows from the top.
  [[nodiscard]] std::vector<std::uint8_t> ReadPixels() const;
  [[nodiscard]] Viewport Size() const noexcept { return _size; }

 private:
  void Release();

  GLuint _framebuffer = 0;
  GLuint _color = 0;
  GLuint _depth = 0;
  Viewport _size{0, 0};
};

}  // namespace desktop
