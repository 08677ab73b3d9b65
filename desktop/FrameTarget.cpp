#include "desktop/FrameTarget.h"

#include <algorithm>
#include <cstring>

namespace desktop {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
  if (_color) glDeleteRenderbuffers(1, &_color);
  if (_depth) glDeleteRenderbuffers(1, &_depth);
  _framebuffer = _color = _depth = 0;
}

void FrameTarget::Begin(Viewport viewport) {
  viewport.width = std::max(viewport.width, 1);
  viewport.height = std::max(viewport.height, 1);
  if (!_framebuffer || viewport.width != _size.width || viewport.height != _size.height) {
    Release();
    _size = viewport;
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _size.width, _size.height);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _size.width, _size.height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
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
