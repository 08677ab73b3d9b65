#pragma once

#include <array>
#include <memory>
#include <string>

#include "desktop/CameraView.h"
#include "platform/engine/PostProcess.h"
#include "platform/engine/Result.h"

struct ImFont;
struct ImFontAtlas;
struct ImGuiContext;

namespace desktop {

// Dear ImGui as a 2D drawing layer over the scene: one context, the UI font at a few sizes, and
// the frame begin and end. ImGui's own widgets and input are not used; the UI tree is drawn with
// its draw list and pointer input goes through the game's engine::PointerRouter.
class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // DejaVu Sans with Latin-1 and Latin Extended-A, so Turkish letters (İ ı Ş ş Ğ ğ) have glyphs.
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  struct FontAtlasDeleter {
    void operator()(ImFontAtlas* atlas) const;
  };
  using FontAtlas = std::unique_ptr<ImFontAtlas, FontAtlasDeleter>;
  // The UI font rasterised at every size into one atlas: tens of milliseconds, and it needs no
  // context, so it may run on a worker while the window opens (it logs nothing).
  [[nodiscard]] static FontAtlas BuildFonts();

  [[nodiscard]] engine::Status Init() { return Init(BuildFonts()); }
  // With fonts built beforehand.
  [[nodiscard]] engine::Status Init(FontAtlas fonts);
  void BeginFrame(Viewport viewport, float deltaSeconds);
  // Draws the frame's UI, its colours through `colorMatrix`: FinishFrame, then DrawFrame.
  void EndFrame(const engine::ColorMatrix& colorMatrix = engine::kIdentityColorMatrix);
  // Ends the frame's UI into draw lists, its colours through `colorMatrix` (no GL).
  void FinishFrame(const engine::ColorMatrix& colorMatrix);
  // Draws the lists FinishFrame left, which stay until the next BeginFrame.
  void DrawFrame();

  // The loaded size nearest above `pixels` (scaled down when drawn), so text stays sharp.
  [[nodiscard]] ImFont* FontFor(float pixels) const;
  // Whether the UI font has a glyph for every letter of `utf8`.
  [[nodiscard]] bool HasGlyphs(const std::string& utf8) const;

 private:
  void UploadFontAtlas();

  static constexpr std::array<float, 3> kSizes{20, 40, 80};
  FontAtlas _atlas;  // outlives the context, which does not own it
  ImGuiContext* _context = nullptr;
  unsigned int _fontTexture = 0;
  std::array<ImFont*, kSizes.size()> _fonts{};
  bool _backend = false;
};

}  // namespace desktop
