#pragma once

#include <string>

#include "desktop/GlApi.h"
#include "platform/engine/Result.h"

namespace desktop {

// A linked vertex and fragment shader. The GLSL version line is prepended here, so the sources
// are shared by the desktop and ES builds.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  [[nodiscard]] engine::Status Build(const char* vertexSource, const char* fragmentSource);
  void Use() const { glUseProgram(_program); }
  [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

 private:
  GLuint _program = 0;
};

}  // namespace desktop
