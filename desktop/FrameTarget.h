#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "desktop/CameraView.h"
#include "desktop/GlApi.h"
#include "desktop/ShaderProgram.h"

namespace desktop {

// The frame is drawn into this off-screen colour and depth buffer, then copied to the window.
// Its pixels are defined whether or not the window is visible or covered, so screenshots read
// exactly what was drawn. With samples, the scene is drawn multisampled (smooth edges) and
// resolved into a plain colour buffer, which the UI is drawn over and the window and the
// screenshots are given.
class FrameTarget {
 public:
  // `samples` per pixel, at most what the renderer offers; 1 or less draws without.
  explicit FrameTarget(int samples = 1);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Makes the buffers `viewport` in size (again when it changed) and draws the scene into them.
  void Begin(Viewport viewport);
  // Ends the scene (resolves its samples); what is drawn next (the UI, smoothed by its own
  // means) goes straight into the finished frame.
  void ResolveScene();
  // Copies the finished frame to the window's back buffer.
  void PresentToWindow();
  // Makes the copy's shader now rather than at the first present, so that a failure is told on
  // this thread.
  void PrepareCopy();
  // The frame's pixels, RGBA, rows from the top.
  [[nodiscard]] std::vector<std::uint8_t> ReadPixels() const;
  // `count` rows of them into `rgba`, starting `first` rows from the top (a screenshot is written
  // a band at a time).
  void ReadRows(int first, int count, std::uint8_t* rgba) const;
  [[nodiscard]] Viewport Size() const noexcept { return _size; }
  // The samples per pixel the frame is drawn with (1: none).
  [[nodiscard]] int Samples() const noexcept { return _samples; }

 private:
  void Release();

  int _samples = 1;
  GLuint _framebuffer = 0;  // the finished frame
  GLuint _colorTexture = 0;
  GLuint _depth = 0;
  GLuint _multisampleFramebuffer = 0;  // where a multisampled frame is drawn
  GLuint _multisampleColor = 0;
  GLuint _multisampleDepth = 0;
  Viewport _size{0, 0};
  std::unique_ptr<ShaderProgram> _presentProgram;  // made at the first present, or before
  GLuint _presentVertexArray = 0;
};

}  // namespace desktop
