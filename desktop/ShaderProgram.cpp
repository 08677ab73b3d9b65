/*
 * Compiles a vertex and a fragment source, links them into one GL program and hands back the
 * driver's log as the error when a step fails.
 */
#include "desktop/ShaderProgram.h"

#include <algorithm>
#include <vector>

namespace desktop {
namespace {

engine::Result<GLuint> Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  // The header goes first because GLSL accepts its version line only ahead of other code. Both
  // strings must end in a null, as no lengths are passed.
  const char* parts[] = {VELMORA_GLSL_HEADER, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so that log.data() is a valid empty string even when the driver
  // reports no log.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  glDeleteShader(shader);
  return engine::Error{std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data()};
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (_program) glDeleteProgram(_program);
}

engine::Status ShaderProgram::Build(const char* vertexSource, const char* fragmentSource) {
  auto vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  if (!vertex) return vertex.GetError();
  auto fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (!fragment) {
    glDeleteShader(*vertex);
    return fragment.GetError();
  }
  _program = glCreateProgram();
  glAttachShader(_program, *vertex);
  glAttachShader(_program, *fragment);
  glLinkProgram(_program);
  // GL keeps an attached shader until its program goes, so deleting both here leaves nothing more
  // to release than the program.
  glDeleteShader(*vertex);
  glDeleteShader(*fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return {};
  GLint length = 0;
  glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  glGetProgramInfoLog(_program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return engine::Error{std::string("shader link: ") + log.data()};
}

}  // namespace desktop
