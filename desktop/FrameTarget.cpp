#include "desktop/FrameTarget.h"

#include <algorithm>
#include <cstring>

namespace desktop {

FrameTarget::FrameTarget(int samples) {
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  _samples = std::clamp(samples, 1, std::max(most, 1));
}

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  for (GLuint* framebuffer : {&_framebuffer, &_multisampleFramebuffer})
    if (*framebuffer) glDeleteFramebuffers(1, framebuffer);
  for (GLuint* renderbuffer : {&_color, &_depth, &_multisampleColor, &_multisampleDepth})
    if (*renderbuffer) glDeleteRenderbuffers(1, renderbuffer);
  _framebuffer = _color = _depth = _multisampleFramebuffer = _multisampleColor = _multisampleDepth = 0;
}

void FrameTarget::Begin(Viewport viewport) {
  viewport.width = std::max(viewport.width, 1);
  viewport.height = std::max(viewport.height, 1);
  if (!_framebuffer || viewport.width != _size.width || viewport.height != _size.height) {
    Release();
    _size = viewport;
    const auto storage = [this](GLuint& renderbuffer, GLenum format, int samples) {
      glGenRenderbuffers(1, &renderbuffer);
      glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
      if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.width, _size.height);
      else glRenderbufferStorage(GL_RENDERBUFFER, format, _size.width, _size.height);
    };
    if (_samples > 1) {
      storage(_multisampleColor, GL_RGBA8, _samples);
      storage(_multisampleDepth, GL_DEPTH_COMPONENT24, _samples);
      glGenFramebuffers(1, &_multisampleFramebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, _multisampleFramebuffer);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _multisampleColor);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _multisampleDepth);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The renderer cannot draw these samples after all: draw without.
        Release();
        _samples = 1;
      }
    }
    // The finished frame; it needs depth only when it is drawn into directly.
    storage(_color, GL_RGBA8, 1);
    if (_samples == 1) storage(_depth, GL_DEPTH_COMPONENT24, 1);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    if (_depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampleFramebuffer ? _multisampleFramebuffer : _framebuffer);
  glViewport(0, 0, _size.width, _size.height);
}

void FrameTarget::ResolveScene() {
  if (_multisampleFramebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampleFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.width, _size.height, 0, 0, _size.width, _size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.width, _size.height);
}

void FrameTarget::PresentToWindow() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _size.width, _size.height, 0, 0, _size.width, _size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

std::vector<std::uint8_t> FrameTarget::ReadPixels() const {
  const auto width = static_cast<std::size_t>(_size.width);
  const auto height = static_cast<std::size_t>(_size.height);
  std::vector<std::uint8_t> pixels(width * height * 4);
  if (!_framebuffer) return pixels;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run from the bottom; images from the top.
  std::vector<std::uint8_t> row(width * 4);
  for (std::size_t y = 0; y < height / 2; ++y) {
    std::uint8_t* top = pixels.data() + y * width * 4;
    std::uint8_t* bottom = pixels.data() + (height - 1 - y) * width * 4;
    std::memcpy(row.data(), top, row.size());
    std::memcpy(top, bottom, row.size());
    std::memcpy(bottom, row.data(), row.size());
  }
  return pixels;
}

}  // namespace desktop
