/*
 * Keeps the frame in a texture-backed framebuffer and, with samples, a second multisampled one in
 * front of it. A frame goes through Begin, the scene's drawing, ResolveScene, the UI's drawing and
 * PresentToWindow, and each step leaves bound the framebuffer the next one draws into. The buffers
 * live until the size changes, while the copy's shader and vertex array are kept across sizes. All
 * of it, the destructor included, needs the GL context current on the calling thread.
 */
#include "desktop/FrameTarget.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/Log.h"

namespace desktop {

FrameTarget::FrameTarget(int samples) {
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // The inner max keeps the upper bound from falling below the lower one, which clamp requires.
  // With a limit of 4, a request for 8 gives 4 and a request for 0 gives 1.
  _samples = std::clamp(samples, 1, std::max(most, 1));
}

FrameTarget::~FrameTarget() {
  Release();
  if (_presentVertexArray) glDeleteVertexArrays(1, &_presentVertexArray);
}

// Zeroing the names makes a second call harmless and tells Begin that the buffers must be made
// again.
void FrameTarget::Release() {
  for (GLuint* framebuffer : {&_framebuffer, &_multisampleFramebuffer})
    if (*framebuffer) glDeleteFramebuffers(1, framebuffer);
  for (GLuint* renderbuffer : {&_depth, &_multisampleColor, &_multisampleDepth})
    if (*renderbuffer) glDeleteRenderbuffers(1, renderbuffer);
  if (_colorTexture) glDeleteTextures(1, &_colorTexture);
  _framebuffer = _colorTexture = _depth = _multisampleFramebuffer = _multisampleColor = _multisampleDepth = 0;
}

void FrameTarget::Begin(Viewport viewport) {
  // A window with no area still gets a 1 x 1 buffer, since a framebuffer with an empty attachment
  // is incomplete.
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
        // Set before the depth buffer is chosen below, so the plain framebuffer gets one in this
        // same call; later size changes then don't try samples again.
        _samples = 1;
      }
    }
    // The finished frame, a texture the window is drawn from; it needs depth only when it is
    // drawn into directly.
    glGenTextures(1, &_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.width, _size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (_samples == 1) storage(_depth, GL_DEPTH_COMPONENT24, 1);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    if (_depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  }
  // The multisampled framebuffer is the draw target when it exists; otherwise the scene goes
  // straight into the finished frame.
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampleFramebuffer ? _multisampleFramebuffer : _framebuffer);
  glViewport(0, 0, _size.width, _size.height);
}

void FrameTarget::ResolveScene() {
  if (_multisampleFramebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampleFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    // A multisample resolve needs equal source and destination rectangles, and in ES 3.0 matching
    // colour formats, so both sides are RGBA8. Depth is not carried over: what is drawn after this
    // can't be tested against the scene.
    glBlitFramebuffer(0, 0, _size.width, _size.height, 0, 0, _size.width, _size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.width, _size.height);
}

void FrameTarget::PrepareCopy() {
  if (!_presentProgram) {
    // One triangle over the window, its corners from the vertex index, each pixel fetched from
    // the frame as it is: a copy, through a shader far smaller than the driver's blits.
    const char* vertex =
        "void main() {\n"
        "  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));\n"
        "  gl_Position = vec4(corner, 0.0, 1.0);\n"
        "}\n";
    const char* fragment =
        "uniform sampler2D uFrame;\n"
        "layout(location = 0) out vec4 fragColor;\n"
        "void main() { fragColor = texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0); }\n";
    _presentProgram = std::make_unique<ShaderProgram>();
    // Built once: a failure is said once, and the window then stays blank.
    if (auto built = _presentProgram->Build(vertex, fragment); !built)
      engine::Log::Error("The frame cannot be copied to the window: " + built.GetError().message);
    // The triangle has no vertex attributes, but a core profile still refuses to draw without a
    // vertex array bound.
    glGenVertexArrays(1, &_presentVertexArray);
  }
}

void FrameTarget::PresentToWindow() {
  PrepareCopy();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, _size.width, _size.height);
  // Blending, depth, culling or a scissor left over from earlier drawing could change or cut the
  // copy. These stay off afterwards, so later drawing has to enable what it needs.
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  _presentProgram->Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _colorTexture);
  glBindVertexArray(_presentVertexArray);
  // Indices 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a triangle that holds the
  // whole -1 to 1 square; the rest is clipped away.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Binding the finished frame again keeps later drawing out of the window's own buffer.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

std::vector<std::uint8_t> FrameTarget::ReadPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_size.width) * static_cast<std::size_t>(_size.height) * 4);
  ReadRows(0, _size.height, pixels.data());
  return pixels;
}

void FrameTarget::ReadRows(int first, int count, std::uint8_t* rgba) const {
  first = std::clamp(first, 0, _size.height);
  // Rows past the bottom are dropped: in a frame 960 high, first 900 and count 100 read 60 rows.
  // The caller's buffer needs room for the clamped count at four bytes a pixel, and anything
  // beyond that is left untouched.
  count = std::clamp(count, 0, _size.height - first);
  const auto rowBytes = static_cast<std::size_t>(_size.width) * 4;
  if (!_framebuffer) {
    std::memset(rgba, 0, rowBytes * static_cast<std::size_t>(count));
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  // The swaps below take rows to be packed without gaps; an alignment of 8 would pad rows of odd
  // width.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL rows run from the bottom; images from the top.
  glReadPixels(0, _size.height - first - count, _size.width, count, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  std::vector<std::uint8_t> row(rowBytes);
  // The band arrives bottom row first and is turned over in place. With 5 rows, 0 swaps with 4 and
  // 1 with 3, and the middle row stays where it is.
  for (int y = 0; y < count / 2; ++y) {
    std::uint8_t* top = rgba + static_cast<std::size_t>(y) * rowBytes;
    std::uint8_t* bottom = rgba + static_cast<std::size_t>(count - 1 - y) * rowBytes;
    std::memcpy(row.data(), top, rowBytes);
    std::memcpy(top, bottom, rowBytes);
    std::memcpy(bottom, row.data(), rowBytes);
  }
}

}  // namespace desktop
