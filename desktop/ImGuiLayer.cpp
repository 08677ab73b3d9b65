#include "desktop/ImGuiLayer.h"

#include <cstdint>
#include <cstdio>

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "desktop/ColorMixer.h"
#include "desktop/GlApi.h"
#include "platform/engine/Log.h"

namespace desktop {
namespace {

#if defined(VELMORA_GLES3)
constexpr const char* kGlslVersion = "#version 300 es";
#else
constexpr const char* kGlslVersion = "#version 330 core";
#endif

bool FileReadable(const char* path) {
  if (FILE* file = std::fopen(path, "rb")) {
    std::fclose(file);
    return true;
  }
  return false;
}

}  // namespace

void ImGuiLayer::FontAtlasDeleter::operator()(ImFontAtlas* atlas) const { IM_DELETE(atlas); }

ImGuiLayer::FontAtlas ImGuiLayer::BuildFonts() {
  FontAtlas atlas(IM_NEW(ImFontAtlas)());
  static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2013, 0x2026, 0};
  if (FileReadable(kFontPath)) {
    ImFontConfig config;
    config.OversampleH = 1;  // sizes are loaded close to their use: the atlas stays small
    for (const float size : kSizes) atlas->AddFontFromFileTTF(kFontPath, size, &config, kRanges);
  } else {
    for (std::size_t i = 0; i < kSizes.size(); ++i) atlas->AddFontDefault();
  }
  atlas->Build();
  return atlas;
}

ImGuiLayer::~ImGuiLayer() {
  if (!_context) return;
  ImGui::SetCurrentContext(_context);
  if (_fontTexture) glDeleteTextures(1, &_fontTexture);
  if (_backend) ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(_context);
}

void ImGuiLayer::UploadFontAtlas() {
  // ImGui's backend would upload the atlas as RGBA and keep both its one-channel and its RGBA
  // copies in memory: four bytes a texel on the GPU and five more here, for what is coverage
  // only. The atlas goes up once as one channel, read as white with that coverage for alpha,
  // which samples to the same colours; the memory copies are freed.
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
  GLint lastTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
  glGenTextures(1, &_fontTexture);
  glBindTexture(GL_TEXTURE_2D, _fontTexture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(_fontTexture)));
  // The glyphs stay; the pixels and the font files read to make them go.
  io.Fonts->ClearTexData();
  io.Fonts->ClearInputData();
}

engine::Status ImGuiLayer::Init(FontAtlas fonts) {
  IMGUI_CHECKVERSION();
  _atlas = std::move(fonts);
  _context = ImGui::CreateContext(_atlas.get());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini in the player's folder
  io.LogFilename = nullptr;

  if (!FileReadable(kFontPath))
    engine::Log::Warning(std::string("UI font ") + kFontPath +
                         " is missing (package fonts-dejavu-core); Turkish letters will not show");
  for (std::size_t i = 0; i < _fonts.size(); ++i) _fonts[i] = _atlas->Fonts[static_cast<int>(i)];
  if (!ImGui_ImplOpenGL3_Init(kGlslVersion)) return engine::Error{"the ImGui OpenGL renderer did not start"};
  _backend = true;
  // The backend makes its shader and its own atlas texture here; the atlas is replaced at once.
  if (!ImGui_ImplOpenGL3_CreateDeviceObjects()) return engine::Error{"the ImGui OpenGL renderer did not start"};
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  UploadFontAtlas();
  return {};
}

void ImGuiLayer::BeginFrame(Viewport viewport, float deltaSeconds) {
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(viewport.width), static_cast<float>(viewport.height));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame(const engine::ColorMatrix& colorMatrix) {
  FinishFrame(colorMatrix);
  DrawFrame();
}

void ImGuiLayer::FinishFrame(const engine::ColorMatrix& colorMatrix) {
  ImGui::Render();
  const ImDrawData* data = ImGui::GetDrawData();
  if (!IsIdentity(colorMatrix))
    for (int k = 0; k < data->CmdListsCount; ++k)
      for (ImDrawVert& vertex : data->CmdLists[k]->VtxBuffer) {
        const ImVec4 c = ImGui::ColorConvertU32ToFloat4(vertex.col);
        const engine::Color mixed = Mix(colorMatrix, {c.x, c.y, c.z, c.w});
        vertex.col = ImGui::ColorConvertFloat4ToU32({mixed.r, mixed.g, mixed.b, mixed.a});
      }
}

void ImGuiLayer::DrawFrame() { ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData()); }

ImFont* ImGuiLayer::FontFor(float pixels) const {
  for (std::size_t i = 0; i < kSizes.size(); ++i)
    if (pixels <= kSizes[i] * 1.1f) return _fonts[i];
  return _fonts.back();
}

bool ImGuiLayer::HasGlyphs(const std::string& utf8) const {
  const ImFont* font = _fonts.front();
  if (!font) return false;
  const char* at = utf8.c_str();
  const char* end = at + utf8.size();
  while (at < end) {
    unsigned int codepoint = 0;
    at += ImTextCharFromUtf8(&codepoint, at, end);
    if (codepoint == 0) return false;
    // A space or a line break draws nothing of its own.
    if (codepoint > ' ' && !const_cast<ImFont*>(font)->FindGlyphNoFallback(static_cast<ImWchar>(codepoint)))
      return false;
  }
  return true;
}

}  // namespace desktop
