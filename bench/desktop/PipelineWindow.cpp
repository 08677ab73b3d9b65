// The renderer's floor for the game's own pipeline: a window opened as the game opens it that
// compiles and draws, once a frame, the game's shader programs in the GL states the game draws
// them in, with one cube for geometry and no game. Its peak memory beside the empty window's is
// what the renderer itself needs for what the game asks of it.
//   velmora_pipeline_window WIDTH HEIGHT FRAMES [PART,PART,...]
// Parts (all of them when none is given):
//   frame   the off-screen frame (colour texture and depth buffer) the scene is drawn into, never
//           shown
//   target  the frame and its copy to the window through the present shader
//   blit    the frame copied to the window by glBlitFramebuffer instead
//   solid   the scene's solid program, depth test and writes on, no blending
//   cut     the scene's program that cuts timer bars short, in the same state
//   blend   the cut program for see-through copies: blending on, depth writes off, inner faces
//           then outer ones (with neither target nor blit, the scene parts draw into the window)
//   ontop   the depth cleared and the opaque and see-through passes again, as for what is drawn
//           on top
//   ui      the ImGui layer: its shader, the font atlas, a text and a rounded panel
// Without a display it draws through SDL's off-screen driver, as the game's screenshots do.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <imgui.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/FrameTarget.h"
#include "desktop/GlApi.h"
#include "desktop/ImGuiLayer.h"
#include "desktop/InstancedMesh.h"
#include "desktop/MeshGeometry.h"
#include "desktop/SceneShaders.h"
#include "desktop/ShaderProgram.h"
#include "desktop/Window.h"

namespace {

const std::set<std::string> kParts{"frame", "target", "blit", "solid", "cut", "blend", "ontop", "ui"};

std::set<std::string> ParseParts(const char* list) {
  std::set<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) parts.insert(part);
  return parts;
}

// One scene program with its frame values set as the game sets them.
struct SceneProgram {
  desktop::ShaderProgram program;

  bool Build(const char* fragment) {
    if (auto built = program.Build(desktop::SceneShaders::kVertex, fragment); !built) {
      std::fprintf(stderr, "velmora_pipeline_window: %s\n", built.GetError().message.c_str());
      return false;
    }
    const glm::mat4 view = glm::perspective(glm::radians(50.0f), 16.0f / 9.0f, 0.1f, 100.0f) *
                           glm::lookAt(glm::vec3(2, 2, -3), glm::vec3(0), glm::vec3(0, 1, 0));
    const GLfloat mixer[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view));
    glUniform3f(program.Uniform("uToLight"), -0.3f, 0.8f, -0.5f);
    glUniform3f(program.Uniform("uLightColor"), 1, 1, 1);
    glUniformMatrix3fv(program.Uniform("uMixer"), 1, GL_FALSE, mixer);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
  const int height = argc > 2 ? std::atoi(argv[2]) : 720;
  const int frames = argc > 3 ? std::atoi(argv[3]) : 120;
  std::set<std::string> parts = argc > 4 ? ParseParts(argv[4]) : std::set<std::string>{};
  if (argc <= 4) parts = {"target", "solid", "cut", "blend", "ontop", "ui"};
  bool known = true;
  for (const std::string& part : parts) known = known && kParts.count(part) > 0;
  if (width < 1 || height < 1 || frames < 1 || !known || (parts.count("target") && parts.count("blit"))) {
    std::fprintf(stderr,
                 "usage: velmora_pipeline_window WIDTH HEIGHT FRAMES [frame|target|blit,solid,cut,blend,ontop,ui]\n");
    return 2;
  }
  const auto has = [&parts](const char* part) { return parts.count(part) > 0; };

  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "velmora_pipeline_window: %s\n", SDL_GetError());
    return 3;
  }
  int status = 0;
  {
    desktop::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.fitDisplay = false;
    auto window = desktop::Window::Open(settings);
    if (!window) {
      std::fprintf(stderr, "velmora_pipeline_window: %s\n", window.GetError().message.c_str());
      SDL_Quit();
      return 3;
    }
    const desktop::Viewport viewport = (*window)->DrawableSize();

    SceneProgram solid;
    SceneProgram cut;
    if ((has("solid") && !solid.Build(desktop::SceneShaders::kSolidFragment)) ||
        ((has("cut") || has("blend")) && !cut.Build(desktop::SceneShaders::kCutFragment)))
      status = 3;
    std::unique_ptr<desktop::InstancedMesh> cube;
    if (has("solid") || has("cut") || has("blend"))
      cube = std::make_unique<desktop::InstancedMesh>(desktop::MeshGeometry::Build(engine::MeshShape::Cube));
    std::unique_ptr<desktop::FrameTarget> target;
    if (has("frame") || has("target") || has("blit")) target = std::make_unique<desktop::FrameTarget>(1);
    std::unique_ptr<desktop::ImGuiLayer> ui;
    if (has("ui")) {
      ui = std::make_unique<desktop::ImGuiLayer>();
      if (auto ready = ui->Init(); !ready) {
        std::fprintf(stderr, "velmora_pipeline_window: %s\n", ready.GetError().message.c_str());
        status = 3;
      }
    }

    desktop::InstanceData whole;
    whole.color = {0.9f, 0.4f, 0.3f, 1};
    desktop::InstanceData partly = whole;
    partly.params.x = 0.5f;
    desktop::InstanceData seeThrough = whole;
    seeThrough.color.a = 0.5f;
    const auto scenePasses = [&] {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
      glFrontFace(GL_CW);
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      if (has("solid")) {
        solid.program.Use();
        cube->Draw(&whole, 1);
      }
      if (has("cut")) {
        cut.program.Use();
        cube->Draw(&partly, 1);
      }
      if (has("blend")) {
        cut.program.Use();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const GLenum culled : {GL_FRONT, GL_BACK}) {
          glCullFace(culled);
          cube->Draw(&seeThrough, 1);
        }
        glCullFace(GL_BACK);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
      }
    };

    for (int frame = 0; frame < frames && status == 0; ++frame) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {}
      if (target) target->Begin(viewport);
      else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, viewport.width, viewport.height);
      }
      glClearColor(0.5f, 0.75f, 0.95f, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      scenePasses();
      if (has("ontop")) {
        glClear(GL_DEPTH_BUFFER_BIT);
        scenePasses();
      }
      glDisable(GL_CULL_FACE);
      glDisable(GL_DEPTH_TEST);
      if (target) target->ResolveScene();
      if (ui) {
        ui->BeginFrame(viewport, 1.0f / 60.0f);
        ImDrawList* list = ImGui::GetForegroundDrawList();
        list->AddRectFilled({40, 40}, {400, 160}, IM_COL32(30, 40, 90, 220), 12);
        list->AddText(ui->FontFor(40), 40, {60, 70}, IM_COL32(255, 255, 255, 255), "KISSES 0");
        ui->EndFrame();
      }
      if (has("target")) target->PresentToWindow();
      if (has("blit")) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, viewport.width, viewport.height, 0, 0, viewport.width, viewport.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
      }
      (*window)->Swap();
    }
    glFinish();
  }
  SDL_Quit();
  return status;
}
