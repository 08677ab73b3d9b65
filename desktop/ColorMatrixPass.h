#pragma once

#include "desktop/CameraView.h"
#include "desktop/GlApi.h"
#include "desktop/ShaderProgram.h"
#include "platform/engine/PostProcess.h"
#include "platform/engine/Result.h"

namespace desktop {

// The post-processing of the finished frame: every pixel's colour through a 3x3 colour mixer
// (out = matrix × (r, g, b); alpha kept). One full-screen pass over a copy of the frame, drawn
// back into the framebuffer that is bound when it runs; with the identity it does nothing.
class ColorMatrixPass {
 public:
  ColorMatrixPass() = default;
  ~ColorMatrixPass();
  ColorMatrixPass(const ColorMatrixPass&) = delete;
  ColorMatrixPass& operator=(const ColorMatrixPass&) = delete;

  [[nodiscard]] engine::Status Init();
  // Mixes the colours of the bound draw framebuffer, `size` in pixels.
  void Apply(Viewport size, const engine::ColorMatrix& matrix);

  [[nodiscard]] static bool IsIdentity(const engine::ColorMatrix& matrix) noexcept;

 private:
  void Resize(Viewport size);

  ShaderProgram _program;
  GLint _matrixUniform = -1;
  GLint _frameUniform = -1;
  GLuint _vertexArray = 0;
  GLuint _copy = 0;  // the frame's colours, sampled by the pass
  GLuint _copyFramebuffer = 0;
  Viewport _size{0, 0};
};

}  // namespace desktop
