// The baseline the desktop's memory is measured against: an SDL window with an OpenGL 3.3 core
// context, the profile the game asks for, that only clears and swaps. With `triangle` it also
// draws one triangle a frame through the smallest shader program: what any first shader costs.
//   velmora_empty_window [WIDTH HEIGHT [FRAMES [triangle]]]
// Without a display it draws through SDL's off-screen driver, as the game's screenshots do.
#include <SDL.h>

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

GLuint Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// One triangle from the vertex index, in one colour.
GLuint TriangleProgram() {
  const GLuint vertex = Compile(GL_VERTEX_SHADER,
                                "#version 330 core\n"
                                "void main() {\n"
                                "  vec2 corner = vec2(float(gl_VertexID == 1), float(gl_VertexID == 2));\n"
                                "  gl_Position = vec4(corner - 0.5, 0.0, 1.0);\n"
                                "}\n");
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER,
                                  "#version 330 core\n"
                                  "layout(location = 0) out vec4 fragColor;\n"
                                  "void main() { fragColor = vec4(1.0, 0.5, 0.2, 1.0); }\n");
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE ? program : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
  const int height = argc > 2 ? std::atoi(argv[2]) : 720;
  const int frames = argc > 3 ? std::atoi(argv[3]) : 120;
  const bool triangle = argc > 4 && std::strcmp(argv[4], "triangle") == 0;
  if (width < 1 || height < 1 || frames < 1 || (argc > 4 && !triangle)) {
    std::fprintf(stderr, "usage: velmora_empty_window [WIDTH HEIGHT [FRAMES [triangle]]]\n");
    return 2;
  }
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "velmora_empty_window: %s\n", SDL_GetError());
    return 3;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);  // the other buffers as SDL has them by default
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "velmora_empty_window: %s\n", SDL_GetError());
    SDL_Quit();
    return 3;
  }
  SDL_GL_SetSwapInterval(0);
  GLuint program = 0;
  GLuint vertexArray = 0;
  if (triangle) {
    program = TriangleProgram();
    if (!program) {
      std::fprintf(stderr, "velmora_empty_window: the triangle's shader did not build\n");
      return 3;
    }
    glGenVertexArrays(1, &vertexArray);
  }
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {}
    glClearColor(0.5f, 0.75f, 0.95f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (triangle) {
      glUseProgram(program);
      glBindVertexArray(vertexArray);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    SDL_GL_SwapWindow(window);
  }
  glFinish();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
