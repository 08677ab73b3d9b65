/*
 * Recolours a finished frame in three steps: copy the bound framebuffer into a texture, draw one
 * triangle that samples the copy through the matrix, and write the result over the original. Init
 * must succeed first, as Apply does nothing without the vertex array it creates. Resize keeps the
 * copy at the frame's size, and every GL call, the destructor's included, needs the context
 * current.
 */
#include "desktop/ColorMatrixPass.h"

#include <cmath>

namespace desktop {
namespace {

// One triangle that covers the screen, made from the vertex number alone.
constexpr const char* kVertex = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// texelFetch reads the very pixel being written, with no filtering. The clamp holds results in
// range when a matrix row sums to more than 1 or has negative shares.
constexpr const char* kFragment = R"(
out vec4 colour;
uniform sampler2D frame;
uniform mat3 mixer;
void main() {
  vec4 texel = texelFetch(frame, ivec2(gl_FragCoord.xy), 0);
  colour = vec4(clamp(mixer * texel.rgb, 0.0, 1.0), texel.a);
}
)";

}  // namespace

ColorMatrixPass::~ColorMatrixPass() {
  if (_copyFramebuffer) glDeleteFramebuffers(1, &_copyFramebuffer);
  if (_copy) glDeleteTextures(1, &_copy);
  if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

engine::Status ColorMatrixPass::Init() {
  if (auto built = _program.Build(kVertex, kFragment); !built) return built;
  _matrixUniform = _program.Uniform("mixer");
  _frameUniform = _program.Uniform("frame");
  // The triangle has no vertex attributes, but a core profile still refuses to draw without a
  // vertex array bound. It is made only after the program builds, so a nonzero value also means
  // the pass is ready.
  glGenVertexArrays(1, &_vertexArray);
  return {};
}

bool ColorMatrixPass::IsIdentity(const engine::ColorMatrix& matrix) noexcept {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (std::fabs(matrix[row][column] - engine::kIdentityColorMatrix[row][column]) > 1e-6f) return false;
  return true;
}

void ColorMatrixPass::Resize(Viewport size) {
  // Storage is reallocated only when the size changes, so a steady window costs nothing here.
  // Otherwise this leaves its own texture and framebuffer bound.
  if (_copy && size.width == _size.width && size.height == _size.height) return;
  _size = size;
  if (!_copy) glGenTextures(1, &_copy);
  glBindTexture(GL_TEXTURE_2D, _copy);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has a single level; the default minifying filter expects mipmaps and would leave
  // it incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!_copyFramebuffer) glGenFramebuffers(1, &_copyFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _copyFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _copy, 0);
}

void ColorMatrixPass::Apply(Viewport size, const engine::ColorMatrix& matrix) {
  if (IsIdentity(matrix) || size.width <= 0 || size.height <= 0 || !_vertexArray) return;
  // Read before Resize, which binds its own framebuffer; this is both the source of the copy and
  // the target of the draw.
  GLint frame = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frame);
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  const GLboolean blend = glIsEnabled(GL_BLEND);
  const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  const GLboolean cull = glIsEnabled(GL_CULL_FACE);

  // The frame is copied first: a pass cannot read the pixels it writes.
  Resize(size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(frame));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _copyFramebuffer);
  glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));

  glViewport(0, 0, size.width, size.height);
  // Blending or depth testing would mix in or reject the new colours, and culling could drop the
  // triangle. Each one that was on is switched on again at the end.
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  _program.Use();
  // GLSL matrices are given column by column; ours is row by row.
  GLfloat columns[9];
  // matrix[0][2], blue's share of the red output, goes to columns[6].
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) columns[column * 3 + row] = matrix[row][column];
  glUniformMatrix3fv(_matrixUniform, 1, GL_FALSE, columns);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _copy);
  glUniform1i(_frameUniform, 0);
  glBindVertexArray(_vertexArray);
  // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the whole -1..1 square
  // without a diagonal seam.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);

  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  if (blend) glEnable(GL_BLEND);
  if (depth) glEnable(GL_DEPTH_TEST);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  if (cull) glEnable(GL_CULL_FACE);
}

}  // namespace desktop
